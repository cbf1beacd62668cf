#pragma once
// The English caption of a control or menu item, kept beside the caption it
// shows in the interface's language: the data files store and compare the
// English one, so that they read the same in every language.

#include <QObject>
#include <QString>

namespace toolkit {

inline void setSourceText(QObject* control, const char* english) {
  control->setProperty("sourceText", QString::fromUtf8(english));
}

// The English caption, or the caption shown where none was kept.
inline QString sourceText(const QObject* control) {
  const QVariant kept = control->property("sourceText");
  return kept.isValid() ? kept.toString() : control->property("text").toString();
}

}  // namespace toolkit
