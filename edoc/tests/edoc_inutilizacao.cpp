// "Inutiliza": the range checks, the form the middleware receives, the answers that grant or refuse
// a voiding, and the list of the company's voidings (NF-e and the NFS-e series).
#include "edoc/U_Inutilizacao_eDoc.h"
#include "edoc/tests/edoctest.h"

#include "framework/U_ZORDA.h"
#include "platform/ui/scripted.h"

#include <QTest>

namespace {
const QString kNFe = QStringLiteral("/ManagerAPIWeb/nfe/inutiliza");
const QString kNFSe = QStringLiteral("/ManagerAPIWeb/nfse/inutiliza");
QString u(const char* s) { return QString::fromUtf8(s); }
}  // namespace

class EdocInutilizacaoTest : public EdocTest {
 protected:
  void SetUp() override {
    EdocTest::SetUp();
    nota(10, QStringLiteral("A"));
    abreNaNota(10)->configurarConexao();
    form->TabSheetNFe->setTabVisible(true);
  }
  QString scalar(const QString& sql) {
    auto q = zorda::framework::novaQuery(sql);
    q->open();
    return q->isEmpty() ? QString() : q->field(0).asString();
  }
  QList<zorda::net::testing::RecordedRequest> pedidos(const QString& path) {
    QList<zorda::net::testing::RecordedRequest> l;
    for (const auto& r : stub.requisicoes())
      if (r.path == path)
        l << r;
    return l;
  }
  // Opens "Inutiliza", types the range and asks for the voiding; `depois` are the messages that follow.
  void inutiliza(ScriptedMessages& script, const QString& serie, const QString& ini, const QString& fim, const QString& motivo,
                 const QList<std::pair<TMsgDlgType, QString>>& depois, std::function<void(TF_Inutilizacao_eDoc&)> fim_ = {}) {
    script.expectModal(QStringLiteral("TF_Inutilizacao_eDoc"), [&, serie, ini, fim, motivo, depois, fim_](TForm& f) {
      auto& d = static_cast<TF_Inutilizacao_eDoc&>(f);
      d.edtSerie->setText(serie);
      d.edtFaixaInicial->setText(ini);
      d.edtFaixaFinal->setText(fim);
      d.edtMotivo->setText(motivo);
      script.expectMessage(u("Deseja realmente Inutilizar essa faixa de numeração?"), mrYes);
      for (const auto& [tipo, texto] : depois)
        script.expectMessage(tipo, texto);
      d.B_Grava->click();
      if (fim_)
        fim_(d);
      d.Close();
    });
    form->btnInutiliza->Click();
  }
  int voidings() { return scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.INUTILIZACAO_NFE")).toInt(); }
};

TEST_F(EdocInutilizacaoTest, RangeChecksStopBeforeTheRequest) {
  struct Caso {
    QString serie, ini, fim, motivo;
    TMsgDlgType tipo;
    QString mensagem;
  } casos[] = {
      {QStringLiteral("1"), QString(), QStringLiteral("12"), QStringLiteral("Numeracao pulada no sistema"), TMsgDlgType::mtError,
       QStringLiteral("O Campo faixa inicial deve ser preenchido!")},
      {QStringLiteral("1"), QStringLiteral("10"), QString(), QStringLiteral("Numeracao pulada no sistema"), TMsgDlgType::mtError,
       QStringLiteral("O Campo faixa final deve ser preenchido!")},
      {QString(), QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("Numeracao pulada no sistema"), TMsgDlgType::mtError,
       u("O Campo Série deve ser preenchido!")},
      {QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("10"), QStringLiteral("Numeracao pulada no sistema"),
       TMsgDlgType::mtWarning, u("O campo faixa inicial não pode ser maior que o campo faixa final!")},
      {QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("quatorze chars"), TMsgDlgType::mtError,
       QStringLiteral("O Campo motivo deve ser preenchido e ter mais de 15 caracteres!")},
  };
  for (const Caso& c : casos) {
    ScriptedMessages script;
    inutiliza(script, c.serie, c.ini, c.fim, c.motivo, {{c.tipo, c.mensagem}});
    EXPECT_EQ(script.verify(), QString()) << c.mensagem.toStdString();
  }
  EXPECT_TRUE(pedidos(kNFe).isEmpty());
  EXPECT_EQ(voidings(), 0);
}

TEST_F(EdocInutilizacaoTest, GrantedRangeIsStoredWithItsProtocolAndListed) {
  ScriptedMessages script;
  const QString motivo = u("Falha & salto: numeração");  // 15+ characters, "&" and accents
  inutiliza(script, QStringLiteral("1"), QStringLiteral("15"), QStringLiteral("15"), motivo,
            {{TMsgDlgType::mtInformation, QStringLiteral("Faixa de numeracao inutilizada")}}, [](TF_Inutilizacao_eDoc& d) {
              EXPECT_EQ(d.edtFaixaInicial->Text(), QString());
              ASSERT_EQ(d.Q_Lista.recordCount(), 1);
              EXPECT_EQ(d.Q_Lista.fieldByName(QStringLiteral("NUMERO_PROTOCOLO")).asString(), QStringLiteral("135260000054321"));
            });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT SERIE || '|' || NUMERO_INICIAL || '|' || NUMERO_FINAL || '|' || MOTIVO || '|' ||"
                                  " CODIGO_EMPRESA || '|' || INDICADOR_OPERACAO || '|' || NUMERO_PROTOCOLO FROM ZORDA_MAT.INUTILIZACAO_NFE")),
            QStringLiteral("1|15|15|") + motivo + QStringLiteral("|1|1|135260000054321"));
  const auto enviados = pedidos(kNFe);
  ASSERT_EQ(enviados.size(), 1);
  const QString ano = QString::number(QDate::currentDate().year() % 100);
  EXPECT_EQ(enviados[0].body, QStringLiteral("Grupo=G1&CNPJ=11222333000181&Ano=%1&Serie=1&NFIni=15&NFFin=15&"
                                             "Justificativa=Falha+%26+salto%3A+numera%C3%A7%C3%A3o")
                                  .arg(ano)
                                  .toLatin1());
  EXPECT_TRUE(enviados[0].header("cookie").startsWith("ManagerAPIWeb=cnpj=11222333000181&grupo=G1&usuario=edoc&senha="));
}

// "Operação" is copied into the row when the row begins (the first character typed): a later change
// of the choice is not what the row stores.
TEST_F(EdocInutilizacaoTest, TheOperationIsTheOneChosenWhenTheRowBegan) {
  const struct {
    int antes, depois;
    const char* guardado;
  } casos[] = {{1, 0, "1"}, {0, 1, "0"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.guardado);
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Inutilizacao_eDoc"), [&](TForm& f) {
      auto& d = static_cast<TF_Inutilizacao_eDoc&>(f);
      d.cbOperacao->setCurrentIndex(c.antes);
      d.edtSerie->setText(QStringLiteral("1"));
      d.cbOperacao->setCurrentIndex(c.depois);
      d.edtFaixaInicial->setText(QStringLiteral("15"));
      d.edtFaixaFinal->setText(QStringLiteral("15"));
      d.edtMotivo->setText(u("Numeração pulada no sistema"));
      script.expectMessage(u("Deseja realmente Inutilizar essa faixa de numeração?"), mrYes);
      script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Faixa de numeracao inutilizada"));
      d.B_Grava->click();
      d.Close();
    });
    form->btnInutiliza->Click();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(scalar(QStringLiteral("SELECT INDICADOR_OPERACAO FROM ZORDA_MAT.INUTILIZACAO_NFE WHERE ID_INUTILIZACAO_NFE ="
                                    " (SELECT MAX(ID_INUTILIZACAO_NFE) FROM ZORDA_MAT.INUTILIZACAO_NFE)")),
              QLatin1String(c.guardado));
  }
}

// The keyboard does not move "Operação": arrows, pages, first and last, letters and digits typed
// leave "1 - Saída" chosen; the mouse's choice is the one that counts.
TEST_F(EdocInutilizacaoTest, TheOperationChoiceIgnoresTheKeyboard) {
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Inutilizacao_eDoc"), [&](TForm& f) {
    auto& d = static_cast<TF_Inutilizacao_eDoc&>(f);
    d.cbOperacao->setFocus();
    for (Qt::Key k : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_0, Qt::Key_E}) {
      QTest::keyClick(d.cbOperacao, k);
      EXPECT_EQ(d.cbOperacao->currentIndex(), 1) << k;
    }
    d.Close();
  });
  form->btnInutiliza->Click();
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(EdocInutilizacaoTest, RefusedAnswersStoreNothing) {
  struct Caso {
    QString resposta, mensagem;
  } casos[] = {
      {QStringLiteral("135|102|Rejeicao: faixa ja inutilizada,cod 256,Rejeicao: faixa ja inutilizada"),
       QStringLiteral("Rejeicao: faixa ja inutilizada")},
      {QStringLiteral("EXCEPTION,EspdManException,|102| falhou"), QStringLiteral("|102| falhou")},
      {QStringLiteral("135|241|Um numero da faixa ja foi utilizado"), QStringLiteral("135|241|Um numero da faixa ja foi utilizado")},
  };
  for (const Caso& c : casos) {
    stub.responderCom(kNFe, c.resposta);
    ScriptedMessages script;
    inutiliza(script, QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("Numeracao pulada no sistema"),
              {{TMsgDlgType::mtError, u("Problemas ao inutilizar faixa de numeração!\n") + c.mensagem}});
    EXPECT_EQ(script.verify(), QString()) << c.resposta.toStdString();
  }
  EXPECT_EQ(voidings(), 0);
}

TEST_F(EdocInutilizacaoTest, NFSeGoesToItsPathAndListsOnlyItsSeries) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET SERIE_NFSE = 'S1' WHERE CODIGO_EMPRESA = 1"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL, NUMERO_FINAL, CODIGO_EMPRESA,"
                      " NUMERO_PROTOCOLO, DATA_CRIACAO) VALUES (900, '1', 1, 1, 1, 'P1', SYSDATE)"));
  form->TabSheetNFSe->setTabVisible(true);
  form->PageControl1->setActivePage(form->TabSheetNFSe);
  ScriptedMessages script;
  inutiliza(script, QStringLiteral("S1"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("Numeracao pulada no sistema"),
            {{TMsgDlgType::mtInformation, QStringLiteral("Faixa de numeracao inutilizada")}}, [](TF_Inutilizacao_eDoc& d) {
              ASSERT_EQ(d.Q_Lista.recordCount(), 1);
              EXPECT_EQ(d.Q_Lista.fieldByName(QStringLiteral("SERIE")).asString(), QStringLiteral("S1"));
            });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(pedidos(kNFSe).size(), 1);
  EXPECT_TRUE(pedidos(kNFe).isEmpty());
}

TEST_F(EdocInutilizacaoTest, ManifestTabOnlyWarns) {
  form->TabSheetMDFe->setTabVisible(true);
  form->PageControl1->setActivePage(form->TabSheetMDFe);
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Falta Desenvolver!"));
  form->btnInutiliza->Click();
  EXPECT_EQ(script.verify(), QString());
}

EDOC_TEST_MAIN
