// The audit log's gate and block, and the user preferences round trip.
#include "framework/globallib/LogAuditoria.h"
#include "framework/globallib/Preferencias.h"
#include "platform/ui/controls.h"
#include "testbase.h"

#include <QApplication>

using namespace zorda::framework;

namespace {

class Auditoria : public zorda::globallib::testing::BaseTest {
 protected:
  void SetUp() override {
    BaseTest::SetUp();
    sql(QStringLiteral("CREATE USER OPERADOR IDENTIFIED BY Teste1"));
    sql(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (ATIVA_LOG_AUDITORIA) VALUES (0)"));
  }
  QString linhasLog() {
    return valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA.LOG_ZORDA"));
  }
  void registra() {
    QString log = QStringLiteral("Nota 123 alterada");
    RegistraLogAuditoria(log, QStringLiteral("update"), QStringLiteral("F_Nota_Faturada"));
    EXPECT_EQ(log, QStringLiteral("Nota 123 alterada"));  // not cleared
  }
};

}  // namespace

TEST_F(Auditoria, GateAndRow) {
  // Owner ZORDA: never logged.
  MarcaEntryGridCriado();
  registra();
  EXPECT_EQ(linhasLog(), QStringLiteral("0"));

  conecta(QStringLiteral("OPERADOR"), QStringLiteral("Teste1"));
  registra();
  ASSERT_EQ(linhasLog(), QStringLiteral("1"));
  EXPECT_EQ(valor(QStringLiteral("SELECT USUARIO || '|' || FORM || '|' || ACTION || '|' || OBSERVACAO FROM ZORDA.LOG_ZORDA")),
            QStringLiteral("OPERADOR|F_Nota_Faturada|update|Nota 123 alterada"));

  // The block commits what the connection had pending.
  base_->startTransaction();
  base_->execute(QStringLiteral("INSERT INTO ZORDA.PARAMETERS (NAME) VALUES ('pendente')"));
  registra();
  EXPECT_EQ(linhasLog(), QStringLiteral("2"));
  base_->rollback();
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA.PARAMETERS WHERE NAME = 'pendente'")), QStringLiteral("1"));

  // A column value of 1, or null, writes nothing.
  sql(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET ATIVA_LOG_AUDITORIA = 1"));
  registra();
  sql(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET ATIVA_LOG_AUDITORIA = NULL"));
  registra();
  EXPECT_EQ(linhasLog(), QStringLiteral("2"));
}

TEST_F(Auditoria, NoBrowseFormNoLog) {
  zorda::ui::TApplication outra(QStringLiteral("OutraBiblioteca"));
  zorda::ui::TApplication::Scope escopo(&outra);
  EXPECT_FALSE(EntryGridCriado());
}

TEST(GlobalLibPreferencias, IniText) {
  const QString t = TextoPreferencia({{QStringLiteral("chkA"), true}, {QStringLiteral("chkB"), false}});
  EXPECT_EQ(t, QStringLiteral("[chkA]\r\nChecked=True\r\n\r\n[chkB]\r\nChecked=False\r\n\r\n"));
  EXPECT_EQ(LeMarcaPreferencia(t, QStringLiteral("CHKA")), 1);
  EXPECT_EQ(LeMarcaPreferencia(t, QStringLiteral("chkB")), 0);
  EXPECT_EQ(LeMarcaPreferencia(t, QStringLiteral("chkC")), -1);
  EXPECT_EQ(LeMarcaPreferencia(QStringLiteral("[x]\nChecked=talvez\n"), QStringLiteral("x")), -1);
  EXPECT_EQ(LeMarcaPreferencia(QStringLiteral("[x]\nchecked = 0\n"), QStringLiteral("x")), 0);
}

TEST_F(Auditoria, PreferencesRoundTrip) {
  int argc = 1;
  char nome[] = "globallib";
  char* argv[] = {nome};
  QApplication app(argc, argv);
  conecta(QStringLiteral("OPERADOR"), QStringLiteral("Teste1"));

  zorda::ui::TGroupBox caixa(nullptr, nullptr, QStringLiteral("gbOpcoes"));
  zorda::ui::TPanel painel(nullptr, &caixa, QStringLiteral("pnDentro"));
  zorda::ui::TCheckBox a(nullptr, &caixa, QStringLiteral("chkA"));
  zorda::ui::TCheckBox b(nullptr, &painel, QStringLiteral("chkB"));  // deeper inside
  a.setChecked(true);
  b.setChecked(false);
  GravaPreferenciaUsuario(QStringLiteral("F_Teste"), &caixa);
  a.setChecked(false);
  b.setChecked(true);
  GravaPreferenciaUsuario(QStringLiteral("F_Teste"), &caixa);  // updates the same row
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA.PREFERENCIA_USUARIO WHERE USERNAME = 'OPERADOR'")),
            QStringLiteral("1"));

  a.setChecked(true);
  b.setChecked(false);
  LePreferenciaUsuario(QStringLiteral("F_Teste"), &caixa);
  EXPECT_FALSE(a.Checked());
  EXPECT_TRUE(b.Checked());

  // No row: the boxes keep their state. A bad value leaves only its box.
  LePreferenciaUsuario(QStringLiteral("F_Outro"), &caixa);
  EXPECT_FALSE(a.Checked());
  EXPECT_TRUE(b.Checked());
  base_->execute(QStringLiteral("UPDATE ZORDA.PREFERENCIA_USUARIO SET PREFERENCIA = '[chkA]' || CHR(13) || CHR(10) || "
                                "'Checked=True' || CHR(13) || CHR(10) || '[chkB]' || CHR(10) || 'Checked=xyz'"));
  LePreferenciaUsuario(QStringLiteral("F_Teste"), &caixa);
  EXPECT_TRUE(a.Checked());
  EXPECT_TRUE(b.Checked());
}
