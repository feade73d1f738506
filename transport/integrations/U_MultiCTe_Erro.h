#pragma once
// The freight-platform screen's refusals: a step that cannot go on, its text as the user sees it.

#include <QString>

#include <stdexcept>

namespace zorda::transport::integrations {

// A refusal of a step, its text as the user sees it.
class EMultiCTe : public std::runtime_error {
 public:
  explicit EMultiCTe(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
  QString message() const { return m_message; }

 private:
  QString m_message;
};

}  // namespace zorda::transport::integrations
