/*
 * Builds one compact JSON object from a command's port, answer fields and exit code, and ends it
 * with a newline.
 */
#include "JsonLine.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace vantrel::cli {

std::string jsonLine(const std::string& port, CliCommand command,
                     const std::vector<AnswerField>& fields, ExitCode code,
                     std::int64_t milliseconds) {
    QJsonObject object;
    // The port's name as given; bytes that are no UTF-8 come out as replacement characters.
    object.insert("port", QString::fromUtf8(port));
    object.insert("command", QString::fromStdString(commandWord(command)));
    for (const AnswerField& field : fields) {
        const QString name = QString::fromStdString(field.name);
        // Numbers and flags keep their JSON types; a string is the only alternative left after the
        // two tests, so std::get finds it.
        if (const auto* number = std::get_if<std::int64_t>(&field.value))
            object.insert(name, qint64(*number));
        else if (const auto* flag = std::get_if<bool>(&field.value))
            object.insert(name, *flag);
        else
            object.insert(name, QString::fromStdString(std::get<std::string>(field.value)));
    }
    // insert replaces a value already under its key, so an answer field named "ok" would give way
    // to this one.
    object.insert("ok", code == ExitCode::Done);
    object.insert("exit", int(code));
    object.insert("milliseconds", qint64(milliseconds));
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString() + "\n";
}

} // namespace vantrel::cli
