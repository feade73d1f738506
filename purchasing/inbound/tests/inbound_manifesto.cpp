// The received-document queue's recipient-manifest events: the selection's limits and kinds, the
// events offered and the codes sent, the answers the package leaves in the history, a package error
// in the middle of a run, and the manifest history of both pages.
#include "inboundtest.h"

#include "purchasing/inbound/U_HistoricoManifesto.h"
#include "purchasing/inbound/U_Notas_Destinadas_Mde.h"

#include <QApplication>
#include <QProgressBar>

namespace {

const QColor kVermelho(255, 0, 0);
const QColor kVerde(0, 128, 0);
const QColor kAzul(0, 0, 255);

// A valid-looking key of the test's sender, numbered.
QString chave(int n) { return QStringLiteral("5226125814703600018255001%1").arg(n, 19, 10, QLatin1Char('0')); }

class ManifestoTest : public InboundTest {
 protected:
  void SetUp() override {
    InboundTest::SetUp();
    exec("INSERT INTO ZORDA_NFE.PARAMETROS (CODIGO_EMPRESA, XML_HOST, XML_PORTA, XML_GRUPO, XML_USUARIO, XML_SENHA,"
         " EDOC_DELIMITADOR) VALUES (1, 'edoc.local', 8080, 'FRIGO', 'integracao', 's3cr3t', '|')");
    exec("UPDATE ZORDA_MAT.ESTADO SET FUSO_HORARIO = '-03:00' WHERE UF = 'GO'");
  }
  // A queue row of company 1 emitted today; id orders the grid (highest first).
  void fila(int id, const QString& k, const char* especie, const char* situacao = "AUTORIZADA") {
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, CHAVE, TIPO_CONSULTA,"
                        " DHEMI, NNF, SERIE, SITUACAO_NFE, CNPJ_EMITENTE, NOME_EMITENTE, VALOR_TOTAL, XML_DOWNLOAD)"
                        " VALUES (%1, 1, '%2', '%3', SYSDATE, %1, 1, '%4', '58147036000182', 'Distribuidora Campo Limpo', 100, 'N')")
             .arg(id)
             .arg(k, QLatin1String(especie), QLatin1String(situacao)));
  }
  void evento(int id, const QString& k, const char* codigo) {
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, EVENTO, DATA_EVENTO)"
                        " VALUES (%1, '%2', '%3', SYSDATE - 1)")
             .arg(900 + id)
             .arg(k, QLatin1String(codigo)));
  }
  void abreFila() {
    abreLista();
    lista->pgPrincipal->setActivePage(lista->tsImportacaoXML);
    lista->btnLocaliza->Click();
  }
  void marca(const QString& k) {
    for (int r = 0; r < lista->view_ImportaXML->rowCount(); ++r)
      if (lista->view_ImportaXML->rowValue(r, QStringLiteral("CHAVE")).toString() == k) {
        lista->view_ImportaXML->toggleCheck(r, 0);
        return;
      }
    ADD_FAILURE() << "no row " << k.toStdString();
  }
  QStringList log() { return lista->MemoResultado->Lines(); }
  // The line the middleware check leaves at the start of a run.
  static QString conectado() { return QStringLiteral("Conectado no e-Doc (http://edoc.local:8080). CNPJ: 11222333000181"); }
  QColor cor(const QString& linha) {
    const QStringList l = log();
    const auto i = l.indexOf(linha);
    return i < 0 ? QColor() : lista->MemoResultado->lineColor(int(i));
  }
  // The key's events as "EVENTO/JUSTIFICATIVA", oldest first.
  QString eventos(const QString& k) {
    QStringList out;
    const int n = scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_NFE.HISTORICO_MANIFESTO WHERE CHAVE_ACESSO = '%1'").arg(k)).toInt();
    for (int i = 1; i <= n; ++i)
      out << scalar(QStringLiteral("SELECT EVENTO || '/' || JUSTIFICATIVA FROM (SELECT H.*, ROW_NUMBER() OVER (ORDER BY"
                                   " ID_HISTORICO_MANIFESTO) RN FROM ZORDA_NFE.HISTORICO_MANIFESTO H WHERE CHAVE_ACESSO = '%1')"
                                   " WHERE RN = %2")
                        .arg(k)
                        .arg(i));
    return out.join(QLatin1Char(';'));
  }
  // "Manifestação" with the dialog answered by `act` (which presses a button).
  void manifesta(ScriptedMessages& s, std::function<void(TF_Notas_Destinadas_Mde&)> act) {
    s.expectModal(QStringLiteral("TF_Notas_Destinadas_Mde"), [act](TForm& f) { act(dynamic_cast<TF_Notas_Destinadas_Mde&>(f)); });
    lista->btnManifestacao->Click();
  }
};

TEST_F(ManifestoTest, CinquentaChavesPassamCinquentaEUmaNao) {
  for (int i = 1; i <= 51; ++i) fila(i, chave(i), "NFE");
  abreFila();
  lista->btnSelecionarTodos->Click();
  {
    ScriptedMessages s;
    lista->btnManifestacao->Click();
    EXPECT_EQ(s.verify(), QString());
    EXPECT_TRUE(s.modalForms.isEmpty());
  }
  EXPECT_EQ(log(), QStringList{QStringLiteral("Selecione no mímino 1 chave e no máximo 50 chaves.")});
  EXPECT_EQ(cor(log().value(0)), kVermelho);
  marca(chave(51));
  ScriptedMessages s;
  QStringList chaves;
  manifesta(s, [&](TF_Notas_Destinadas_Mde& d) {
    chaves = d.MemoChaves->Lines();
    EXPECT_TRUE(d.MemoChaves->ReadOnly());
    EXPECT_EQ(d.EditFuso->Text(), QStringLiteral("-03:00"));
    d.SpeedButton1->Click();
  });
  EXPECT_EQ(s.verify(), QString());
  ASSERT_EQ(chaves.size(), 50);
  EXPECT_EQ(chaves.first(), chave(50));  // grid order: newest queue row first
  EXPECT_EQ(chaves.last(), chave(1));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_NFE.HISTORICO_MANIFESTO")), QStringLiteral("0"));
}

TEST_F(ManifestoTest, NenhumaMarcadaEFilaVazia) {
  abreFila();
  {
    ScriptedMessages s;
    lista->btnManifestacao->Click();
    EXPECT_EQ(s.verify(), QString());
  }
  EXPECT_TRUE(log().isEmpty());
  fila(1, chave(1), "NFE");
  lista->btnLocaliza->Click();
  ScriptedMessages s;
  lista->btnManifestacao->Click();
  EXPECT_EQ(s.verify(), QString());
  EXPECT_EQ(log().value(0), QStringLiteral("Nenhuma nota foi selecionada para Manifestar!"));
}

TEST_F(ManifestoTest, EventosDaNFeSeusCodigosEJustificativa) {
  const struct {
    int entrada;
    const char* codigo;
    bool comJustificativa;
  } casos[] = {{0, "2", false}, {1, "1", false}, {2, "3", true}, {3, "4", true}};
  for (const auto& c : casos) fila(10 + c.entrada, chave(10 + c.entrada), "NFE");
  abreFila();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.entrada);
    lista->btnDesmarcarTodos->Click();
    marca(chave(10 + c.entrada));
    ScriptedMessages s;
    manifesta(s, [&](TF_Notas_Destinadas_Mde& d) {
      EXPECT_EQ(d.ComboEvento->Items(), (QStringList{QStringLiteral("Conhecimento da Operação"), QStringLiteral("Confirmação da Operação"),
                                                     QStringLiteral("Desconhecimento da Operação"),
                                                     QStringLiteral("Operação não realizada")}));
      EXPECT_TRUE(d.ComboEvento->isEnabled());
      EXPECT_EQ(d.ComboEvento->Text(), QStringLiteral("Conhecimento da Operação"));
      d.ComboEvento->setItemIndex(c.entrada);
      d.MemoJustificativa->setText(QStringLiteral("Mercadoria não recebida"));
      d.SpeedButton2->Click();
    });
    EXPECT_EQ(s.verify(), QString());
    EXPECT_EQ(eventos(chave(10 + c.entrada)),
              QLatin1String(c.codigo) + QLatin1Char('/') + (c.comJustificativa ? QStringLiteral("Mercadoria não recebida") : QString()));
    EXPECT_EQ(log(), (QStringList{conectado(), QStringLiteral("Chave: ") + chave(10 + c.entrada), QStringLiteral("Enviando MDe a Sefaz..."),
                                  QStringLiteral("Operação executada com sucesso!")}));
    EXPECT_EQ(cor(QStringLiteral("Enviando MDe a Sefaz...")), kAzul);
    EXPECT_EQ(cor(QStringLiteral("Operação executada com sucesso!")), kVerde);
    EXPECT_FALSE(lista->ProgressBar1->isVisible());
  }
}

TEST_F(ManifestoTest, CTeDesacordoSemDescricaoEMisturadas) {
  // Grid order is the queue id, highest first.
  fila(4, chave(4), "CTE");  // disagreement stated
  evento(1, chave(4), "X");
  fila(3, chave(3), "CTE");  // no event
  fila(2, chave(2), "CTE");  // disagreement stated
  evento(2, chave(2), "X");
  fila(1, chave(1), "CTE");  // disagreement cancelled: described, not "DESACORDO"
  evento(3, chave(1), "CX");
  abreFila();
  const struct {
    QStringList marcadas;
    const char* evento;  // "" refused as mixed
  } casos[] = {
      {{chave(3)}, "Desacordo"},
      {{chave(4)}, "Cancelamento Desacordo"},
      {{chave(4), chave(3)}, ""},                        // "DESACORDO" then undescribed
      {{chave(3), chave(2)}, "Cancelamento Desacordo"},  // the undescribed row before is not compared
      {{chave(2), chave(1)}, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.marcadas.join(QLatin1Char(' ')).toStdString());
    lista->btnDesmarcarTodos->Click();
    for (const QString& k : c.marcadas) marca(k);
    ScriptedMessages s;
    if (QByteArray(c.evento).isEmpty()) {
      lista->btnManifestacao->Click();
      EXPECT_EQ(log(), QStringList{QStringLiteral("As chaves selecionadas estão com situação MDe Diferentes. Por favor verifique!")});
      EXPECT_TRUE(s.modalForms.isEmpty());
    } else {
      manifesta(s, [&](TF_Notas_Destinadas_Mde& d) {
        EXPECT_EQ(d.ComboEvento->Text(), QString::fromUtf8(c.evento));
        EXPECT_FALSE(d.ComboEvento->isEnabled());
        d.SpeedButton1->Click();
      });
    }
    EXPECT_EQ(s.verify(), QString());
  }
  // Sending: the CT-e events carry their justification and log no key lines.
  lista->btnDesmarcarTodos->Click();
  marca(chave(3));
  ScriptedMessages s;
  manifesta(s, [](TF_Notas_Destinadas_Mde& d) {
    d.MemoJustificativa->setText(QStringLiteral("Frete não contratado"));
    d.SpeedButton2->Click();
  });
  EXPECT_EQ(s.verify(), QString());
  EXPECT_EQ(eventos(chave(3)), QStringLiteral("X/Frete não contratado"));
  EXPECT_EQ(log(), (QStringList{conectado(), QStringLiteral("Operação executada com sucesso!")}));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_NFE.HISTORICO_MANIFESTO")), QStringLiteral("4"));
}

TEST_F(ManifestoTest, RespostasLidasDoHistorico) {
  fila(3, chave(3), "NFE");
  fila(2, chave(2), "NFE", "CANCELADA");
  abreFila();
  const auto envia = [&](const QString& k) {
    lista->btnDesmarcarTodos->Click();
    marca(k);
    ScriptedMessages s;
    manifesta(s, [](TF_Notas_Destinadas_Mde& d) { d.SpeedButton2->Click(); });
    EXPECT_EQ(s.verify(), QString());
  };
  envia(chave(3));
  EXPECT_EQ(log().mid(3), QStringList{QStringLiteral("Operação executada com sucesso!")});
  // The same event again: the answer holds "AUTORIZADA," and "Duplicidade de evento", both logged.
  envia(chave(3));
  EXPECT_EQ(log().mid(3), (QStringList{QStringLiteral("Operação executada com sucesso!"), QStringLiteral("Essa operação já foi executada!")}));
  EXPECT_EQ(cor(QStringLiteral("Essa operação já foi executada!")), kVerde);
  envia(chave(2));
  const QString rejeitada = QStringLiteral("REJEITADA|650|Rejeição: Evento não permitido para documento CANCELADA");
  EXPECT_EQ(log().mid(3), QStringList{rejeitada});
  EXPECT_EQ(cor(rejeitada), kVermelho);
  EXPECT_EQ(scalar(QStringLiteral("SELECT WEBSERVICE_RETORNO FROM ZORDA_NFE.HISTORICO_MANIFESTO WHERE CHAVE_ACESSO = '%1'").arg(chave(2))),
            rejeitada);
}

TEST_F(ManifestoTest, ErroDoPacoteTerminaNaChaveEMantemAsAnteriores) {
  const QString curta = chave(2).left(43);
  fila(3, chave(3), "NFE");
  fila(2, curta, "NFE");
  fila(1, chave(1), "NFE");
  abreFila();
  lista->btnSelecionarTodos->Click();
  ScriptedMessages s;
  s.expectModal(QStringLiteral("TF_Notas_Destinadas_Mde"),
                [](TForm& f) { dynamic_cast<TF_Notas_Destinadas_Mde&>(f).SpeedButton2->Click(); });
  EXPECT_ANY_THROW(lista->btnManifestacao->Click());
  EXPECT_EQ(s.verify(), QString());
  // The first key was committed on its own; the one after the failing key was never sent.
  zorda::data::Connection& base = zorda::framework::DataModule_Library->Database1;
  if (base.inTransaction())
    base.rollback();
  EXPECT_EQ(eventos(chave(3)), QStringLiteral("2/"));
  EXPECT_EQ(eventos(curta), QString());
  EXPECT_EQ(eventos(chave(1)), QString());
  EXPECT_FALSE(lista->ProgressBar1->isVisible());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ManifestoTest, SemConfiguracaoDoMiddlewareNadaAbre) {
  exec("DELETE FROM ZORDA_NFE.PARAMETROS");
  fila(1, chave(1), "NFE");
  abreFila();
  marca(chave(1));
  ScriptedMessages s;
  try {
    lista->btnManifestacao->Click();
    ADD_FAILURE() << "no error";
  } catch (const std::exception& e) {
    EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Atenção! Host não configurado para CNPJ 11222333000181"));
  }
  EXPECT_EQ(s.verify(), QString());
  EXPECT_TRUE(s.modalForms.isEmpty());
  EXPECT_TRUE(log().contains(QStringLiteral("Atenção! Host não configurado!")));
}

TEST_F(ManifestoTest, HistoricoDasDuasPaginas) {
  fila(1, chave(1), "NFE");
  evento(1, chave(1), "2");
  exec(QStringLiteral("UPDATE ZORDA_NFE.HISTORICO_MANIFESTO SET WEBSERVICE_RETORNO = 'AUTORIZADA,135|Evento registrado', USUARIO = 'ANA'"));
  nota(5, {QStringLiteral("CHAVE_ACESSO_NFE='%1'").arg(chave(7)), QStringLiteral("IMPORTADA=1")});
  evento(2, chave(7), "1");
  abreFila();
  ASSERT_EQ(lista->view_ImportaXML->rowValue(0, QStringLiteral("MDE")).toString(), QStringLiteral("Sim"));
  {
    ScriptedMessages s;
    s.expectModal(QStringLiteral("TF_HistoricoManifesto"), [&](TForm& f) {
      auto& h = dynamic_cast<TF_HistoricoManifesto&>(f);
      EXPECT_EQ(h.windowTitle(), QStringLiteral("Histórico de Manifestação do Destinatário"));
      EXPECT_FALSE(h.B_Grava->isVisible());
      EXPECT_FALSE(h.B_Novo->isVisible());
      EXPECT_EQ(h.view_Historico->rowValue(0, QStringLiteral("DESCR_EVENTO")).toString(), QStringLiteral("Ciência da Operação"));
      EXPECT_EQ(h.MemoRetorno->Text(), QStringLiteral("AUTORIZADA,135|Evento registrado"));
      h.B_Sair->Click();
    });
    lista->view_ImportaXML->clickCellButton(0, lista->view_ImportaXML->columnOfField(QStringLiteral("MDEDESCRICAO")));
    EXPECT_EQ(s.verify(), QString());
  }
  lista->pgPrincipal->setActivePage(lista->tsNotasEntrada);
  posiciona(5);
  ScriptedMessages s;
  s.expectModal(QStringLiteral("TF_HistoricoManifesto"), [&](TForm& f) {
    auto& h = dynamic_cast<TF_HistoricoManifesto&>(f);
    EXPECT_TRUE(h.B_Grava->isVisible());
    EXPECT_EQ(h.B_Grava->Caption(), QStringLiteral("&Sincronizar"));
    EXPECT_EQ(h.view_Historico->rowCount(), 1);
    EXPECT_EQ(h.view_Historico->rowValue(0, QStringLiteral("DESCR_EVENTO")).toString(), QStringLiteral("Confirmação da Operação"));
    // An event recorded meanwhile shows after "&Sincronizar", newest first; nothing is sent.
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, EVENTO, DATA_EVENTO)"
                        " VALUES (3, '%1', '3', SYSDATE)")
             .arg(chave(7)));
    h.B_Grava->Click();
    EXPECT_EQ(h.view_Historico->rowCount(), 2);
    EXPECT_EQ(h.view_Historico->rowValue(0, QStringLiteral("DESCR_EVENTO")).toString(), QStringLiteral("Desconhecimento"));
    h.B_Sair->Click();
  });
  lista->view_NotasEntrada->clickCellButton(0, lista->view_NotasEntrada->columnOfField(QStringLiteral("ULTIMO_EVENTO")));
  EXPECT_EQ(s.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_NFE.HISTORICO_MANIFESTO")), QStringLiteral("3"));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
