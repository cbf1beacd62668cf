#pragma once
// Message boxes: information with OK, and the Yes/No questions captioned
// "Question". Tests install a hook that reads the text and gives the answer.

#include <QString>
#include <functional>

class QWidget;

namespace toolkit {

enum class MessageKind { Information, Question, Error };

// Returns true for OK or Yes.
using MessageHook = std::function<bool(MessageKind kind, const QString& caption, const QString& text)>;

// Installs (or, with an empty hook, removes) the hook; returns the previous one.
MessageHook setMessageHook(MessageHook hook);

// Information box with an OK button, captioned with the program's title.
void ShowMessage(const QString& text);
// Yes/No box captioned "Question"; true unless the answer is No.
bool AskQuestion(const QString& text);
// The standard error box for an error that escaped a handler; it belongs to
// the owner, shown over it, or without one to the active window.
void ShowError(const QString& text, QWidget* owner = nullptr);

}  // namespace toolkit
