// The list's print dialog on its current invoice (customer, carrier and property by the billing
// method, the checks and the save of OK, Cancel) and the print action it opens: the NF-e text file of
// kind "ES", the category's warning and the by-name print.

#include "inboundtest.h"

#include "framework/U_ZORDA.h"
#include "platform/data/field.h"
#include "platform/ui/messages.h"
#include "printing/forms/U_Nota_Entrada_Impressao.h"
#include "printing/forms/U_Rel_Nota_Entrada_Unica.h"
#include "framework/services/U_Login_Confirmacao.h"
#include "platform/printing/printdialogs.h"
#include "platform/printing/report.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using zorda::layouts::entrada::TF_Nota_Entrada_Impressao;

namespace {

class Impressao : public InboundTest {
 protected:
  void SetUp() override {
    InboundTest::SetUp();
    exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (907, 907, 'Transportes Serra Azul', 1)");
    exec("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE)"
         " VALUES (7, 'Transportes Serra Azul', 907)");
    exec("INSERT INTO ZORDA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO) VALUES (31, 'Fazenda Boa Esperança')");
    nota(501, {QStringLiteral("SEQUENCIAL_TRANSPORTADORA=7"), QStringLiteral("CODIGO_CLIENTE=20")});
    abreLista();
    posiciona(501);
  }
  void metodo(const char* m) {
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CALCULO_FATURAMENTO = %1").arg(m ? QStringLiteral("'%1'").arg(QLatin1String(m)) : QStringLiteral("NULL")));
  }
  // The dialog shown as the list shows it, acted on by `act`; its modal result.
  int dialogo(const std::function<void(TF_Nota_Entrada_Impressao&)>& act) {
    auto* d = zorda::ui::create<TF_Nota_Entrada_Impressao>(lista);
    d->defineNota(&lista->DS_Nota_Entrada, &lista->id_propriedade, &lista->situacao_impressao);
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Impressao"), [&](TForm& f) { act(static_cast<TF_Nota_Entrada_Impressao&>(f)); });
    const int r = d->ShowModal();
    d->Free();
    return r;
  }
  ScriptedMessages script;
};

TEST_F(Impressao, ControlesPorMetodo) {
  struct Caso {
    const char* metodo;
    bool cliente, propriedade;
  };
  for (const Caso& c : {Caso{"METODO_A", true, true}, Caso{"METODO_C", false, true}, Caso{nullptr, true, false}}) {
    SCOPED_TRACE(c.metodo ? c.metodo : "vazio");
    metodo(c.metodo);
    lista->situacao_impressao.clear();
    lista->id_propriedade = 5;
    EXPECT_EQ(dialogo([&](TF_Nota_Entrada_Impressao& d) {
                EXPECT_EQ(!d.DBEdit1->isHidden(), c.cliente);
                EXPECT_EQ(!d.b_Cliente->isHidden(), c.cliente);
                EXPECT_EQ(!d.Edit_Propriedade->isHidden(), c.propriedade);
                EXPECT_EQ(!d.b_propriedade->isHidden(), c.propriedade);
                EXPECT_EQ(d.Lb_Transportadora->Caption(), QStringLiteral("Transportes Serra Azul"));
                EXPECT_EQ(lista->id_propriedade, 0);
                d.B_Cancela->Click();
              }),
              mrCancel);
    EXPECT_EQ(lista->situacao_impressao, QString(c.metodo && QLatin1String(c.metodo) == QLatin1String("METODO_A") ? "I" : ""));
  }
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Impressao, SituacaoGSemCliente) {
  metodo("METODO_A");
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA SET CODIGO_CLIENTE = 0");
  posiciona(501);
  dialogo([](TF_Nota_Entrada_Impressao& d) { d.B_Cancela->Click(); });
  EXPECT_EQ(lista->situacao_impressao, QStringLiteral("G"));
  EXPECT_EQ(script.verify(), QString());
}

// OK: an unknown customer is refused and the dialog stays; a known one saves the property; the
// customer's tax id is taken from the supplier's only when a customer has it.
TEST_F(Impressao, OkConfereClienteEGravaPropriedade) {
  metodo(nullptr);
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA SET CODIGO_CLIENTE = 99");
  posiciona(501);
  EXPECT_EQ(dialogo([&](TF_Nota_Entrada_Impressao& d) {
              script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Cliente não cadastrado !"));
              EXPECT_THROW(d.B_OKClick(d.B_OK), zorda::ui::EAbort);
              EXPECT_TRUE(d.isModalRunning());
              EXPECT_EQ(int(q().state()), int(zorda::data::DataSetState::Edit));
              q().fieldByName(QStringLiteral("CODIGO_CLIENTE")).setAsInteger(20);
              d.DBEdit1Exit(d.DBEdit1);
              EXPECT_EQ(q().fieldByName(QStringLiteral("RAZAO_SOCIAL_CLIENTE")).asString(), QStringLiteral("Mercado Central"));
              d.B_OK->Click();
            }),
            mrOk);
  EXPECT_EQ(coluna(501, "CODIGO_CLIENTE"), QStringLiteral("20"));
  EXPECT_EQ(coluna(501, "NVL(TO_CHAR(ID_PROPRIEDADE_RURAL), 'nulo')"), QStringLiteral("nulo"));
  EXPECT_EQ(script.verify(), QString());

  metodo("METODO_C");
  exec("UPDATE ZORDA_FIN.CLIENTE SET CGC = NULL WHERE CODIGO_CLIENTE = 20");
  posiciona(501);
  EXPECT_EQ(dialogo([&](TF_Nota_Entrada_Impressao& d) {
              d.Edit_Propriedade->setText(QStringLiteral("31"));
              d.Edit_PropriedadeExit(d.Edit_Propriedade);
              EXPECT_EQ(d.Lb_Propriedade->Caption(), QStringLiteral("Fazenda Boa Esperança"));
              d.B_OK->Click();
            }),
            mrOk);
  EXPECT_EQ(lista->id_propriedade, 31);
  EXPECT_EQ(coluna(501, "ID_PROPRIEDADE_RURAL"), QStringLiteral("31"));
  // saved for good: another session reads it
  EXPECT_EQ(committed(QStringLiteral("SELECT ID_PROPRIEDADE_RURAL FROM ZORDA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 501")),
            QStringLiteral("31"));
  EXPECT_TRUE(q().fieldByName(QStringLiteral("CGC_CLIENTE")).asString().isEmpty());  // no customer has the supplier's tax id
  EXPECT_EQ(script.verify(), QString());
  exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, CGC, UF) VALUES (21, 'Boa Vista', 'Boa Vista', '44555666000181', 'GO')");
  posiciona(501);
  EXPECT_EQ(dialogo([](TF_Nota_Entrada_Impressao& d) { d.B_OK->Click(); }), mrOk);
  EXPECT_EQ(q().fieldByName(QStringLiteral("CGC_CLIENTE")).asString(), QStringLiteral("44555666000181"));
  EXPECT_EQ(script.verify(), QString());
}

// A save the database refuses (a property id wider than its column): the error goes through, the
// dialog stays open and the record's pending changes are dropped.
TEST_F(Impressao, GravacaoRecusadaMantemODialogo) {
  metodo("METODO_C");
  EXPECT_EQ(dialogo([&](TF_Nota_Entrada_Impressao& d) {
              d.Edit_Propriedade->setText(QStringLiteral("123456789012"));
              try {
                d.B_OKClick(d.B_OK);
                ADD_FAILURE() << "saved";
              } catch (const std::exception& e) {
                EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("ORA-01438"))) << e.what();
              }
              EXPECT_TRUE(d.isModalRunning());
              EXPECT_FALSE(q().updatesPending());
              EXPECT_TRUE(q().fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).isNull());
              d.B_Cancela->Click();
            }),
            mrCancel);
  EXPECT_EQ(coluna(501, "NVL(TO_CHAR(ID_PROPRIEDADE_RURAL), 'nulo')"), QStringLiteral("nulo"));
  EXPECT_EQ(script.verify(), QString());
}

// A property that is not a number: the conversion error on leaving it (not under METODO_A).
TEST_F(Impressao, PropriedadeQueNaoENumero) {
  metodo("METODO_C");
  dialogo([&](TF_Nota_Entrada_Impressao& d) {
    d.Edit_Propriedade->setText(QStringLiteral("abc"));
    EXPECT_THROW(d.Edit_PropriedadeExit(d.Edit_Propriedade), std::exception);
    d.Edit_Propriedade->setText(QString());
    EXPECT_THROW(d.Edit_PropriedadeExit(d.Edit_Propriedade), std::exception);
    d.B_Cancela->Click();
  });
  EXPECT_EQ(script.verify(), QString());
}

// Cancel drops what was typed into the record.
TEST_F(Impressao, CancelaDescartaAsEdicoes) {
  metodo(nullptr);
  EXPECT_EQ(dialogo([](TF_Nota_Entrada_Impressao& d) {
              d.DBEdit2->setText(QStringLiteral("8"));
              d.B_Cancela->Click();
            }),
            mrCancel);
  EXPECT_EQ(q().fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).asString(), QStringLiteral("7"));
  EXPECT_EQ(coluna(501, "SEQUENCIAL_TRANSPORTADORA"), QStringLiteral("7"));
  EXPECT_EQ(script.verify(), QString());
}

// The list's print: NF-e off, the by-name print (no export of the family: its failure text); NF-e on
// with a category that does not print, the warning.
TEST_F(Impressao, AcaoDeImpressaoDaLista) {
  metodo(nullptr);
  auto ok = [](TForm& f) { static_cast<TF_Nota_Entrada_Impressao&>(f).B_OK->Click(); };
  lista->utiliza_nfe = 0;
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Impressao"), ok);
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Não foi possível executar a impressão da nota!\n"
                                                            "Motivo: nenhum layout de impressão está configurado em "
                                                            "ZORDA.CONFIG_ZORDA.IMPRIME_NOTA_ENTRADA."));
  lista->b_imprime_notaClick(lista);
  EXPECT_EQ(script.verify(), QString());
  lista->utiliza_nfe = 1;
  lista->tipo_ambiente = 1;
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Impressao"), ok);
  script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Não foi possível gerar o arquivo NF-e!\rA opção Imprime notas do cadastro de "
                                                              "Categoria de nota de entrada, codigo 1, deve ser marcada."));
  lista->b_imprime_notaClick(lista);
  EXPECT_EQ(script.verify(), QString());
  // cancelled: nothing follows
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Impressao"), [](TForm& f) { static_cast<TF_Nota_Entrada_Impressao&>(f).B_Cancela->Click(); });
  lista->b_imprime_notaClick(lista);
  EXPECT_EQ(script.verify(), QString());
}

// NF-e on with a category that prints: the dialog confirmed, the invoice's NF-e text file of kind
// "ES" is written into the company's folder, with the generator's own success box; nothing else runs.
TEST_F(Impressao, NFeDaListaGeraOArquivoES) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET PASTA_DESTINO_NFE = '%1', TIPO_EMISSOR = 2, VERSAO_XML_NFE = '2.00',"
                      " IDENTIFICACAO_AMBIENTE_NFE = 2, VERSAO_PROCESSO_EMISSAO_NFE = 'ZORDA 1.0'")
           .arg(pasta.path()));
  // the category's "Imprime notas" option, which the list reads with the invoice
  exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET IMPRIME_NOTA_DEVOLUCAO = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  exec("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (1, 'GOIANIA', 'GO', 5208707)");
  exec("INSERT INTO ZORDA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('74000-000', 1)");
  exec("UPDATE ZORDA_VEN.ENTIDADE SET CEP = '74000-000', ENDERECO = 'Rua 1', UF = 'GO', TIPO_ENTIDADE = 'J' WHERE ID_ENTIDADE = 920");
  exec("UPDATE ZORDA_FIS.EMPRESA SET CEP = '74000-000', ENDERECO = 'Av. Goias', CIDADE = 'Goiania' WHERE CODIGO_EMPRESA = 1");
  metodo(nullptr);
  posiciona(501);
  lista->utiliza_nfe = 1;
  lista->tipo_ambiente = 1;
  zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().pin(ora::makeDateTime(2026, 12, 19, 10, 20, 30));
  const QString nome = QStringLiteral("NFe_501-501_") + scalar(QStringLiteral("SELECT USER FROM DUAL")) + QStringLiteral("_19122026102030.txt");
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Impressao"), [](TForm& f) { static_cast<TF_Nota_Entrada_Impressao&>(f).B_OK->Click(); });
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Arquivo ") + nome + QStringLiteral(" gerado com sucesso!\rSalvo em: ") + pasta.path());
  lista->b_imprime_notaClick(lista);
  zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().unpin();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{nome});
  QFile arquivo(QDir(pasta.path()).filePath(nome));
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
  const QByteArray texto = arquivo.readAll();
  EXPECT_TRUE(texto.startsWith("NOTA FISCAL|1|\rA|")) << texto.toStdString();
  // the recipient is the invoice's client, as the dialog confirmed it
  EXPECT_TRUE(texto.contains("\rE|Mercado Central|")) << texto.toStdString();
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.ARQUIVO_TEXTO_NFE_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 501")),
            QStringLiteral("1"));
}

// "Nota de Entrada": the destination checked, the body once with the invoice's values and its
// materials in item order (items without warehouse or material left out), the print dialog asked.
TEST_F(Impressao, RelatorioNotaDeEntrada) {
  exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME) VALUES (42, 'Sal mineral')");
  exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME) VALUES (43, 'Vacina')");
  exec("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (3, 'Central', 1)");
  for (const char* item : {"(5012, 501, 43, 3, 2, 'FR', 60)", "(5011, 501, 42, 3, 10, 'SC', 40)", "(5013, 501, 42, 0, 1, 'SC', 5)"})
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,"
                        " CODIGO_ALMOXARIFADO, QUANTIDADE_UND, UNIDADE_ENTRADA, VALOR_TOTAL) VALUES %1").arg(QLatin1String(item)));
  posiciona(501);
  zorda::printing::ScriptedPrintDialogs dialogos;
  zorda::printing::ReportCapture captura;
  dialogos.printerDialogAnswers = {false, true};
  script.expectModal(QStringLiteral("TF_Rel_Nota_Entrada_Unica"), [&](TForm& f) {
    auto& r = static_cast<zorda::layouts::entrada::TF_Rel_Nota_Entrada_Unica&>(f);
    EXPECT_EQ(r.NotaEntradaID->Text(), QStringLiteral("501"));
    EXPECT_EQ(r.EmpresaOrigemID->Text(), QStringLiteral("1"));
    EXPECT_EQ(r.EmpresaOrigemRazaoSocial->Text(), QStringLiteral("Frigorífico Vale Verde"));
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("A empresa destino deve ser informada!"));
    EXPECT_THROW(r.B_VisualizaClick(r.B_Imprime), zorda::ui::EAbort);
    r.EmpresaDestinoID->setText(QStringLiteral("7"));
    r.EmpresaDestinoIDExit(&r);
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("A empresa 7 não existe."));
    EXPECT_THROW(r.B_VisualizaClick(r.B_Imprime), zorda::ui::EAbort);
    r.EmpresaDestinoID->setText(QStringLiteral("x"));
    EXPECT_THROW(r.EmpresaDestinoIDExit(&r), std::exception);
    r.EmpresaDestinoID->setText(QStringLiteral("1"));  // its own company
    r.EmpresaDestinoIDExit(&r);
    EXPECT_EQ(r.EmpresaDestinoRazaoSocial->Text(), QStringLiteral("Frigorífico Vale Verde"));
    r.B_VisualizaClick(r.B_Imprime);  // the dialog cancelled: nothing
    EXPECT_TRUE(captura.jobs.isEmpty());
    r.B_VisualizaClick(r.B_Imprime);
    r.B_Sair->Click();
  });
  lista->BtnImprime1Click(lista);
  EXPECT_EQ(script.verify(), QString());
  ASSERT_EQ(captura.jobs.size(), 1);
  ASSERT_EQ(captura.jobs.at(0).pages.pages.size(), 1);
  const zorda::printing::ReportPage& p = captura.jobs.at(0).pages.pages.at(0);
  auto texto = [&](const char* nome) {
    const auto* i = p.find(QString::fromLatin1(nome));
    return i ? i->text : QStringLiteral("<ausente>");
  };
  EXPECT_EQ(texto("NotaEntradaID"), QStringLiteral("501"));
  EXPECT_EQ(texto("EmpresaOrigemID"), QStringLiteral("1"));
  EXPECT_EQ(texto("EmpresaDestinoID"), QStringLiteral("1"));
  EXPECT_EQ(texto("TotalItens"), QStringLiteral("100,00"));
  EXPECT_EQ(texto("TotalGeral"), QStringLiteral("100,00"));
  EXPECT_EQ(texto("DataEntrada"), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
  QStringList materiais;
  for (const auto* i : p.findAll(QStringLiteral("NOME_MATERIAL")))
    materiais << i->text;
  EXPECT_EQ(materiais, QStringList({QStringLiteral("Sal mineral"), QStringLiteral("Vacina")}));
  QStringList custos;
  for (const auto* i : p.findAll(QStringLiteral("CUSTO_MEDIO")))
    custos << i->text;
  // the average over every entry of the material, the item without a warehouse too: 45 / 11
  EXPECT_EQ(custos, QStringList({QStringLiteral("4,09"), QStringLiteral("30,00")}));
  QStringList codigos;
  for (const auto* i : p.findAll(QStringLiteral("CODIGO_MATERIAL")))
    codigos << i->text;
  EXPECT_EQ(codigos, QStringList({QStringLiteral("00042"), QStringLiteral("00043")}));
}

// The materials receipt: after the second user's confirmation and the print dialog, printed with the
// delivered orders as "number/year; ", the authorisers of each order's tier who are database users,
// the executors and the confirming user; an invoice without orders prints empty lists.
TEST_F(Impressao, ReciboDeMateriais) {
  exec("CREATE USER CARLA IDENTIFIED BY \"Segredo1\"");
  exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME) VALUES (42, 'Sal mineral')");
  exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE_UND,"
       " QUANTIDADE_CONFERIDA, UNIDADE_ENTRADA, VALOR_TOTAL) VALUES (5011, 501, 42, 10, 9.5, 'SC', 40)");
  exec("INSERT INTO ZORDA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)"
       " VALUES (1, 501, 2024, 15)");
  exec("INSERT INTO ZORDA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)"
       " VALUES (2, 501, 2023, 7)");
  exec("INSERT INTO ZORDA_MAT.ORDEM_COMPRA (ID_ORDEM_COMPRA, ANO, NUMERO, TIPO_ALCADA, SEQUENCIAL_ALCADA) VALUES (1, 2024, 15, 'E', 2)");
  exec("INSERT INTO ZORDA_MAT.ORDEM_COMPRA (ID_ORDEM_COMPRA, ANO, NUMERO, TIPO_ALCADA, SEQUENCIAL_ALCADA) VALUES (2, 2023, 7, 'N', 1)");
  exec("INSERT INTO ZORDA_MAT.USUARIO_ALCADA (SEQUENCIAL_ALCADA, USUARIO) VALUES (1, 'ZORDA')");
  exec("INSERT INTO ZORDA_MAT.USUARIO_ALCADA (SEQUENCIAL_ALCADA, USUARIO) VALUES (2, 'NORMAL_NAO')");  // tier 2 is special here
  exec("INSERT INTO ZORDA_MAT.USUARIO_ALCADA_ESPECIAL (SEQUENCIAL_ALCADA, USUARIO) VALUES (2, 'CARLA')");
  exec("INSERT INTO ZORDA_MAT.USUARIO_ALCADA_ESPECIAL (SEQUENCIAL_ALCADA, USUARIO) VALUES (2, 'FANTASMA')");  // not a database user
  exec("INSERT INTO ZORDA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ID_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, USUARIO)"
       " VALUES (1, 1, 2024, 15, 'BRUNO')");
  exec("INSERT INTO ZORDA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ID_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, USUARIO)"
       " VALUES (2, 2, 2023, 7, 'ANA ')");
  nota(502);
  posiciona(501);
  zorda::printing::ScriptedPrintDialogs dialogos;
  zorda::printing::ReportCapture captura;
  auto confirma = [&](bool ok) {
    script.expectModal(QStringLiteral("TF_Login_Confirmacao"), [ok](TForm& f) {
      auto& l = static_cast<zorda::framework::services::TF_Login_Confirmacao&>(f);
      EXPECT_FALSE(l.Usuario->isEnabled());
      l.conectou = ok;
      l.current_user = QStringLiteral("GERENTE");
      l.setModalResult(ok ? mrOk : mrCancel);
    });
  };
  confirma(false);  // not confirmed: nothing
  lista->b_reciboClick(lista);
  EXPECT_EQ(dialogos.printerDialogCalls, 0);
  dialogos.printerDialogAnswers = {false};  // the print dialog cancelled: nothing
  confirma(true);
  lista->b_reciboClick(lista);
  EXPECT_TRUE(captura.jobs.isEmpty());
  confirma(true);
  lista->b_reciboClick(lista);
  EXPECT_EQ(script.verify(), QString());
  ASSERT_EQ(captura.jobs.size(), 1);
  const zorda::printing::ReportPage& p = captura.jobs.at(0).pages.pages.at(0);
  auto texto = [&](const char* nome) {
    const auto* i = p.find(QString::fromLatin1(nome));
    return i ? i->text : QStringLiteral("<ausente>");
  };
  EXPECT_EQ(texto("QRLabel9"), QStringLiteral("7/2023; 15/2024; "));
  EXPECT_EQ(texto("QRLabel20"), QStringLiteral("CARLA; ZORDA; "));
  EXPECT_EQ(texto("QRLabel21"), QStringLiteral("ANA; BRUNO; "));
  EXPECT_EQ(texto("QRLabel22"), QStringLiteral("GERENTE"));
  EXPECT_EQ(texto("NOME"), QStringLiteral("Sal mineral"));
  EXPECT_EQ(texto("QUANTIDADE_UND"), QStringLiteral("10,00"));
  EXPECT_EQ(texto("QUANTIDADE_CONFERIDA"), QStringLiteral("9,50"));
  EXPECT_EQ(texto("RAZAO_SOCIAL"), QStringLiteral("Agropecuária Boa Vista Ltda"));

  exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE_UND,"
       " UNIDADE_ENTRADA, VALOR_TOTAL) VALUES (5021, 502, 42, 1, 'SC', 4)");
  posiciona(502);
  confirma(true);
  lista->b_reciboClick(lista);
  ASSERT_EQ(captura.jobs.size(), 2);
  const zorda::printing::ReportPage& q2 = captura.jobs.at(1).pages.pages.at(0);
  for (const char* nome : {"QRLabel9", "QRLabel20", "QRLabel21"})
    EXPECT_EQ(q2.find(QString::fromLatin1(nome))->text, QString()) << nome;
  EXPECT_EQ(script.verify(), QString());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
