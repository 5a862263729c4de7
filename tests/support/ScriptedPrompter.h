// A prompter for tests: records every text the user would have seen and gives scripted answers.
#pragma once

#include "Prompter.h"

#include <QQueue>
#include <QStringList>

namespace vantrel::test {

// Each call is recorded before its answer is chosen, so `shown` keeps the order in which the boxes
// came up. Answers leave their queue first in, first out; a test queues them before the action
// that asks.
class ScriptedPrompter : public Prompter {
public:
    struct Shown {
        QString kind; // "message", "information", "error", "confirm", "openFile", "saveFile"
        QString text;
    };

    QList<Shown> shown;
    QQueue<bool> confirmAnswers;                // empty: answer No
    QQueue<std::optional<QString>> fileAnswers; // empty: cancel
    // The whole requests, since `shown` keeps just the filter of a file box.
    QList<OpenFileRequest> fileRequests;
    QQueue<std::optional<QString>> saveAnswers; // empty: cancel
    QList<SaveFileRequest> saveRequests;

    void message(const QString& text) override { shown.append({"message", text}); }
    void information(const QString& text) override { shown.append({"information", text}); }
    void error(const QString& text) override { shown.append({"error", text}); }
    bool confirm(const QString& text) override {
        shown.append({"confirm", text});
        // An unscripted question counts as No, so nothing waits for a user.
        return confirmAnswers.isEmpty() ? false : confirmAnswers.dequeue();
    }
    std::optional<QString> openFile(const OpenFileRequest& request) override {
        shown.append({"openFile", request.filter});
        fileRequests.append(request);
        // A queued nullopt also means cancel, which lets a test cancel one box and answer the
        // next.
        return fileAnswers.isEmpty() ? std::nullopt : fileAnswers.dequeue();
    }

    std::optional<QString> saveFile(const SaveFileRequest& request) override {
        shown.append({"saveFile", request.filter});
        saveRequests.append(request);
        return saveAnswers.isEmpty() ? std::nullopt : saveAnswers.dequeue();
    }

    // The texts of one kind in the order shown; empty when that kind never came up.
    QStringList texts(const QString& kind) const {
        QStringList out;
        for (const auto& s : shown)
            if (s.kind == kind)
                out << s.text;
        return out;
    }
};

} // namespace vantrel::test
