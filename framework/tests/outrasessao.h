#pragma once
// Another workstation on the same database: a session of its own that writes one row while a screen
// of the test is waiting on a user or a peer. The database's lock wait is cut to one second for the
// test, so a write that goes through waited less than that, and one that meets a transaction held
// across the dialog or the call fails with ORA-00054.

#include "platform/data/connectionregistry.h"
#include "platform/engine/engine.h"
#include "platform/ui/scripted.h"

#include <QString>
#include <exception>
#include <functional>
#include <map>
#include <memory>

class OutraSessao {
 public:
  explicit OutraSessao(const QString& path)
      : db_(zorda::data::ConnectionRegistry::instance().engineDatabase(path)), espera_(db_->lockWaitMs()) {
    db_->setLockWaitMs(1000);
  }
  ~OutraSessao() { db_->setLockWaitMs(espera_); }
  OutraSessao(const OutraSessao&) = delete;
  OutraSessao& operator=(const OutraSessao&) = delete;

  // One committed row of ZORDA.LOG_ZORDA marked with the given text, from a session opened on the
  // calling thread: "" when it went through, else the error it met. The audit log lives in a file of
  // its own, which nobody's transaction holds: the session first writes the main file (an update of
  // the loads that changes none), where the screens' transactions write.
  QString escreve(const QString& marca) {
    try {
      auto s = db_->connectOwner();
      s->execute(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET SEQUENCIAL_ROMANEIO = SEQUENCIAL_ROMANEIO WHERE 1 = 0"));
      s->execute(QStringLiteral("INSERT INTO ZORDA.LOG_ZORDA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)"
                                " VALUES ('OUTRA', SYSDATE, 'OutraSessao', 'Insert', '%1')")
                     .arg(marca));
      return {};
    } catch (const std::exception& e) {
      return QString::fromUtf8(e.what());
    }
  }

 private:
  std::shared_ptr<ora::Database> db_;
  int espera_;
};

// The test's message script, where the message with a given text, while it is on the screen, first
// runs an action (another workstation's write while the user reads or answers it).
class ScriptComAcao : public zorda::ui::ScriptedMessages {
 public:
  void duranteMensagem(const QString& texto, std::function<void()> acao) { acoes_[texto] = std::move(acao); }
  int message(const zorda::ui::MessageRequest& request) override {
    if (const auto it = acoes_.find(request.text); it != acoes_.end())
      it->second();
    return ScriptedMessages::message(request);
  }

 private:
  std::map<QString, std::function<void()>> acoes_;
};
