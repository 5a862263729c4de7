// Every message box, question and file dialog of the programs goes through one prompter, so that
// tests can answer them and read what the user would have seen.
#pragma once

#include <QString>
#include <optional>

namespace vantrel {

struct OpenFileRequest {
    QString filter;        // e.g. "Plik Vantrel Flash (*.PKS)|*.PKS"
    QString defaultSuffix; // e.g. "*.PKS"
    QString fileName;      // name offered at first
};

struct SaveFileRequest {
    QString filter;        // e.g. "Plik tekstowy (*.txt)|*.txt"
    QString defaultSuffix; // e.g. "*.txt"
    QString fileName;      // name offered at first
    // False where the file is added to, not replaced: the dialog then asks nothing of a file
    // that is there.
    bool askBeforeReplacing = true;
};

class Prompter {
public:
    virtual ~Prompter() = default;
    // A plain notice with an OK button.
    virtual void message(const QString& text) = 0;
    // A notice with the information icon and an OK button.
    virtual void information(const QString& text) = 0;
    // An error that stopped an operation.
    virtual void error(const QString& text) = 0;
    // A Yes/No question before a step that cannot be undone; only Yes answers true.
    virtual bool confirm(const QString& text) = 0;
    // The file-open dialog; nothing when the user cancels.
    virtual std::optional<QString> openFile(const OpenFileRequest& request) = 0;
    // The file-save dialog, which asks before replacing a file (unless the request says it is
    // added to); nothing when the user cancels. A prompter that has no way to ask answers as a
    // cancel.
    virtual std::optional<QString> saveFile(const SaveFileRequest&) { return std::nullopt; }
};

// The prompter in force: the dialog prompter unless a scope installed another.
Prompter& prompter();

// Installs a prompter for its lifetime (tests), restoring the previous one after.
class PrompterScope {
public:
    explicit PrompterScope(Prompter& installed);
    ~PrompterScope();
    PrompterScope(const PrompterScope&) = delete;
    PrompterScope& operator=(const PrompterScope&) = delete;

private:
    Prompter* previous_;
};

// Shows real boxes and dialogs over the active window.
class DialogPrompter : public Prompter {
public:
    void message(const QString& text) override;
    void information(const QString& text) override;
    void error(const QString& text) override;
    bool confirm(const QString& text) override;
    std::optional<QString> openFile(const OpenFileRequest& request) override;
    std::optional<QString> saveFile(const SaveFileRequest& request) override;
};

// "Text (*.X)|*.X" filters as the dialogs of Qt want them: "Text (*.X)".
QString qtFileFilter(const QString& filter);

} // namespace vantrel
