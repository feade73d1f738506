// The list's print dialog on its current invoice (customer, carrier and property by the billing
// method, the checks and the save of OK, Cancel) and the print action it opens: the NF-e text file of
// kind "ES", the category's warning and the by-name print.

#include "inboundtest.h"

#include "framework/U_ZORDA.h"
#include "platform/data/field.h"
#include "platform/ui/messages.h"
#include "printing/forms/U_Nota_Entrada_Impressao.h"
#include "printing/forms/U_Rel_Nota_Entrada_Unica.h"
#include "platform/printing/printdialogs.h"
#include "platform/printing/report.h"

#include <QApplication>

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
  EXPECT_TRUE(q().fieldByName(QStringLiteral("CGC_CLIENTE")).asString().isEmpty());  // no customer has the supplier's tax id
  EXPECT_EQ(script.verify(), QString());
  exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, CGC, UF) VALUES (21, 'Boa Vista', 'Boa Vista', '44555666000107', 'GO')");
  posiciona(501);
  EXPECT_EQ(dialogo([](TF_Nota_Entrada_Impressao& d) { d.B_OK->Click(); }), mrOk);
  EXPECT_EQ(q().fieldByName(QStringLiteral("CGC_CLIENTE")).asString(), QStringLiteral("44555666000107"));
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

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
