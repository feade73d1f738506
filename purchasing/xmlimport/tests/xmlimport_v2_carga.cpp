// Loading an NF-e 3.10 or a CT-e 2.00 into the generation-2 import form: the header, the sender, the
// volumes, the titles to pay (the document's billing or the carrier's instalment plan) and the
// documents a CT-e references; a refused document or an unknown sender stops the loading.
#include "platform/ui/scripted.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchasing/xmlimport/tests/xmlimporttest.h"

#include <QApplication>

namespace {

using zorda::ui::ScriptedMessages;
using Form = TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo;

const QString kNFe = QStringLiteral("nfe310_insumos.xml");
const QString kCTe = QStringLiteral("cte200_frete.xml");

// Each test gets a new form on top of the base class's database. Tests add or change rows after
// the form is built, so their results depend on the form reading those rows during the loading,
// not in its constructor.
class CargaGeracao2 : public XmlImportTest {
 protected:
  void SetUp() override {
    XmlImportTest::SetUp();
    cadastros();
    form = new Form(&app);
  }
  // Reverse of SetUp: the form goes first, while what the base class set up still exists.
  void TearDown() override {
    form->Free();
    XmlImportTest::TearDown();
  }

  // What the drivers do: the company, the document's bytes, ExecutaWS, the kind; then the loading.
  void carrega(const QString& arquivo, const QString& especie, const QByteArray& xml = {}) {
    form->CodigoEmpresa = 1;
    form->UfEmpresa = QStringLiteral("GO");
    // Empty bytes mean the unmodified fixture, so an empty document cannot be tried through this
    // helper. Altered bytes still travel under the fixture's name.
    form->XMLDocument1 = {xml.isEmpty() ? fixture(arquivo) : xml, arquivo};
    // ExecutaWS must come before CarregaDadosNotaFiscal. If it throws, nEspecie keeps its earlier
    // value and nothing is loaded.
    form->ExecutaWS(especie);
    form->nEspecie = especie;
    form->CarregaDadosNotaFiscal();
  }

  // The titles, the last column the approval.
  QStringList titulos() { return linhasTitulos(form->RxMTitulos, "Aprovado"); }

  // The related documents as "Mod|Nota|DataEmissao|especie|serie|chaveacesso" lines.
  QStringList relacionados() {
    QStringList linhas;
    auto& t = form->RxMemoryDocRelacionados;
    // Record numbers start at 1. The walk moves the dataset's cursor and leaves it on the last
    // record.
    for (int i = 1; i <= t.recordCount(); ++i) {
      t.setRecNo(i);
      QStringList partes;
      for (const char* c : {"Mod", "Nota", "DataEmissao", "especie", "serie", "chaveacesso"})
        partes << t.fieldByName(QString::fromLatin1(c)).asString();
      // An empty column keeps its place between the bars: "55|92|06/11/2016||3|" has neither
      // especie nor chaveacesso.
      linhas << partes.join(QLatin1Char('|'));
    }
    return linhas;
  }

  Form* form = nullptr;
};

TEST_F(CargaGeracao2, NFeHeaderLastVolumeAndTitlesFromTheDups) {
  carrega(kNFe, QStringLiteral("NFE"));
  EXPECT_EQ(U_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TipoDocumentoXML(), QStringLiteral("NFe"));
  EXPECT_EQ(form->CNPJEmitente, QStringLiteral("58147036000182"));
  EXPECT_EQ(form->CNPJDestinatario, QStringLiteral("11222333000181"));
  // The Id as read, prefix kept.
  EXPECT_EQ(form->ChaveAcessoNFe, QStringLiteral("NFe52161158147036000182550010000045671200456782"));
  // The date is the day part of the XML's 2016-11-08T08:15, turned to day/month/year. Especie
  // holds the fiscal model, 55, not the "NFE" passed to carrega.
  EXPECT_EQ(QStringList({form->DataEmissao, form->NumeroNota, form->Serie, form->Especie}),
            QStringList({"08/11/2016", "4567", "2", "55"}));
  // The amounts stay text with the XML's decimal point. They add up: 200.00 - 10.00 + 2.50 + 7.00
  // + 20.00 = 219.50, which is also the sum of the two dups of 109.75.
  EXPECT_EQ(QStringList({form->ValorTotal, form->TotalProdutos, form->Descontos, form->DespesasAcessorias, form->ValorFrete,
                         form->ValorIPINota, form->SubstituicaoICMS}),
            QStringList({"219.50", "200.00", "10.00", "2.50", "7.00", "20.00", "0.00"}));
  // Three volumes: the third one's weights and kind remain.
  EXPECT_EQ(QStringList({form->PesoBruto, form->PesoLiquido, form->EspVol, form->PlacaTransporte, form->UFTransportadora}),
            QStringList({"310.750", "300.500", "PALETE", "KDE1234", "GO"}));
  // With no preset code, the sender's CNPJ leads to supplier 10 and entity 910, and both supplier
  // fields receive the code.
  EXPECT_EQ(form->codFornec, 10);
  EXPECT_EQ(form->codigo_fornecedor, 10);
  EXPECT_EQ(form->IdEntidade, 910);
  EXPECT_EQ(form->NaturezaEstabelecimentoDescricao, QStringLiteral("Fabricante"));
  EXPECT_EQ(form->EnquadramentoFornecedorDescricao, QStringLiteral("Nulo"));
  EXPECT_EQ(form->L_Remetente->Caption(), QStringLiteral("Distribuidora Campo Limpo Ltda"));
  EXPECT_EQ(form->L_Documento->Caption(), QStringLiteral("4567"));
  EXPECT_EQ(form->L_Valor->Caption(), QStringLiteral("219,50"));  // the XML's "219.50" as money
  EXPECT_EQ(form->edt_DataEmi->Date(), QDate(2016, 11, 8));
  EXPECT_FALSE(form->edt_DataEmi->isEnabled());
  // isVisibleTo(form) tells whether the control would show if the form did, so the test need not
  // show the form. The first three expectations are reversed for a CT-e.
  EXPECT_FALSE(form->pTituloPagar->isVisibleTo(form));
  EXPECT_TRUE(form->Memo_OrdemCompra->isVisibleTo(form));
  EXPECT_FALSE(form->grpDocReferenciados->isVisibleTo(form));
  EXPECT_TRUE(form->lbPreenchimento->isVisibleTo(form));
  EXPECT_TRUE(form->Confere);
  // Two dups, in document order; the fat makes no title.
  EXPECT_EQ(titulos(), QStringList({"1 4567/1 109.75 2016-12-08 0", "2 4567/2 109.75 2017-01-09 0"}));
  EXPECT_EQ(form->RxMemoryDocRelacionados.recordCount(), 0);
}

TEST_F(CargaGeracao2, NFeWithoutBillingLoadsNoTitles) {
  QByteArray xml = fixture(kNFe);
  // The cut runs from the opening tag through the closing one; 7 is the length of "</cobr>". The
  // positions are computed before remove changes the array.
  xml.remove(xml.indexOf("<cobr>"), xml.indexOf("</cobr>") + 7 - xml.indexOf("<cobr>"));
  carrega(kNFe, QStringLiteral("NFE"), xml);
  EXPECT_EQ(form->RxMTitulos.recordCount(), 0);
}

TEST_F(CargaGeracao2, CTeHeaderTitlesFromTheFatAndRelatedDocuments) {
  // The first referenced NF-e is one the company issued.
  exec("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SEQUENCIAL_NOTA, CODIGO_EMPRESA, SERIE, NUMERO_DOCUMENTO, DATA_EMISSAO, CHAVE_ACESSO)"
       " VALUES (1, 1, 1, '1', 9901, DATE '2016-11-05', '52161111222333000181550010000099011000990114')");
  // The row inserted above has to exist before the loading, which looks the referenced key up to
  // fill in that document's number, date and series.
  carrega(kCTe, QStringLiteral("CTE"));
  EXPECT_EQ(U_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TipoDocumentoXML(), QStringLiteral("CTe"));
  // The 47-character Id without its "CTe".
  EXPECT_EQ(form->ChaveAcessoNFe, QStringLiteral("52161133669912000100570010000003121003120017"));
  EXPECT_EQ(QStringList({form->DataEmissao, form->NumeroNota, form->Serie, form->Especie, form->ValorTotal, form->valorServico}),
            QStringList({"09/11/2016", "312", "1", "57", "100.01", "100.01"}));
  // Amounts and weights not taken from a CT-e become "0", neither empty nor "0.00". The expected
  // list repeats "0" ten times, so its count must follow the number of fields listed.
  EXPECT_EQ(QStringList({form->DespesasAcessorias, form->Descontos, form->TotalProdutos, form->ValorIPINota, form->ValorFrete,
                         form->SubstituicaoICMS, form->ValorIPI, form->PesoBruto, form->PesoLiquido, form->EspVol}),
            QStringList(10, QStringLiteral("0")));
  EXPECT_EQ(QStringList({form->cMunicipioOrigem, form->cMunicipioDestino}), QStringList({"5208707", "5201405"}));
  EXPECT_EQ(form->codFornec, 30);
  EXPECT_TRUE(form->pTituloPagar->isVisibleTo(form));
  EXPECT_TRUE(form->sbInserirTitulo->isEnabled());
  EXPECT_FALSE(form->Memo_OrdemCompra->isVisibleTo(form));
  EXPECT_TRUE(form->grpDocReferenciados->isVisibleTo(form));
  // fat then two dups: the fat's title only, the dups carry no vOrig.
  EXPECT_EQ(titulos(), QStringList({"1 312 100.01 2016-11-09 0"}));
  // The other documents come before the NF-e ones. The first key matches the inserted note and
  // gets 9901, its date and its series; the second matches none, and its number stays blank
  // although the key itself contains 4567.
  EXPECT_EQ(relacionados(), QStringList({"4|7781|07/11/2016|NFP|1|", "55|92|06/11/2016||3|",
                                         "NFe|9901|05/11/2016|NFe|1|52161111222333000181550010000099011000990114",
                                         "NFe|||NFe||52161158147036000182550010000045671200456782"}));
}

// The carrier's plan for a freight category: 40 % and 60 % of 100.01.
TEST_F(CargaGeracao2, CarrierInstalmentsUnderEachApprovalCriterion) {
  // The carrier is tied to entity 930, and its CGC is the issuer's CNPJ inside the CT-e's key.
  exec("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, UF, ID_ENTIDADE,"
       " ID_TRANSP_PARAMETROS_REGRAS) VALUES (7, 'Transportes Serra Azul Ltda', '33669912000100', 'GO', 930, 1)");
  // No column list, so the values follow the table's order: carrier, instalment, percentage, days
  // after issue. From 2016-11-09, 30 days give 2016-12-09 and 60 give 2017-01-08.
  exec("INSERT INTO ZORDA_VEN.TRANSP_PARAMETROS_PARCELAS VALUES (7, 1, 40, 30)");
  exec("INSERT INTO ZORDA_VEN.TRANSP_PARAMETROS_PARCELAS VALUES (7, 2, 60, 60)");
  exec("UPDATE ZORDA.CONFIG_ZORDA SET UTILIZA_FECHAMENTO_FIN_FRETE = 1");
  exec("INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA, FRETE)"
       " VALUES (3, 'Frete sobre compras', 1, 1)");
  // 40 % of 100.01 is 40.004, giving 40.00; 60 % is 60.006, giving 60.01, and the two still total
  // 100.01. Criterion S approves the first instalment only, T approves none.
  const struct {
    const char* criterio;
    int categoria;
    QStringList esperado;
  } casos[] = {
      {"S", 3, {"1 312 40.00 2016-12-09 1", "2 312 60.01 2017-01-08 0"}},
      {"T", 3, {"1 312 40.00 2016-12-09 0", "2 312 60.01 2017-01-08 0"}},
      // Not a freight category: the CT-e's billing, the fat alone (its dups have no vOrig).
      {"S", 1, {"1 312 100.01 2016-11-09 0"}},
  };
  // One form serves the three cases, so each loading must replace the previous titles: the last
  // case expects one row after a loading that left two.
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.criterio) + " " + std::to_string(c.categoria));
    exec(QStringLiteral("UPDATE ZORDA_VEN.TRANSPORTADORA SET CRITERIO_APROVACAO_PARCELAS = '%1'").arg(QLatin1String(c.criterio)));
    // The category is set before the loading because it decides between the carrier's plan and the
    // CT-e's own billing.
    form->SetSeqCategoriaEntrada(c.categoria);
    carrega(kCTe, QStringLiteral("CTE"));
    EXPECT_EQ(titulos(), c.esperado);
    // Titles can be inserted by hand when they come from the billing, but not when the plan for
    // category 3 produced them.
    EXPECT_EQ(form->sbInserirTitulo->isEnabled(), c.categoria != 3);
  }
}

TEST_F(CargaGeracao2, UnknownSenderStopsTheLoading) {
  // The entity stays on file under another number, so the lookup by the document's CNPJ finds
  // nobody.
  exec("UPDATE ZORDA_VEN.ENTIDADE SET CPF_CNPJ = '00000000000000' WHERE ID_ENTIDADE = 910");
  ScriptedMessages script;
  // The expected message is registered before the loading that raises it. The user sees the
  // message, and EAbort then ends the loading.
  script.expectMessage(QStringLiteral("Entidade não cadastrada"));
  EXPECT_THROW(carrega(kNFe, QStringLiteral("NFE")), zorda::ui::EAbort);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(script.messages.first().caption, QStringLiteral("Importação XML"));
  // The fixture has two dups, so zero rows and an unset Confere show that the stop leaves no
  // partial titles behind.
  EXPECT_EQ(form->RxMTitulos.recordCount(), 0);
  EXPECT_FALSE(form->Confere);
}

TEST_F(CargaGeracao2, APresetSupplierCodeWinsOverTheDocumentsCnpj) {
  // Set before the loading. Without it the same document resolves to supplier 10 and entity 910,
  // as the header test shows; here the name and the establishment type follow supplier 30 as well.
  form->codigo_fornecedor = 30;
  carrega(kNFe, QStringLiteral("NFE"));
  EXPECT_EQ(form->codFornec, 30);
  EXPECT_EQ(form->IdEntidade, 930);
  EXPECT_EQ(form->L_Remetente->Caption(), QStringLiteral("Transportes Serra Azul Ltda"));
  EXPECT_EQ(form->NaturezaEstabelecimentoDescricao, QStringLiteral("Operador Logístico"));
}

// Numbers and dates of the document that do not convert stop the loading with the conversion error.
TEST_F(CargaGeracao2, ANumberOrDateThatDoesNotConvertStopsTheLoading) {
  // The date is put in day/month/year order before it is converted, so the message quotes
  // 08/13/2016 and not the XML's 2016-13-08.
  const struct {
    const char* de;
    const char* para;
    const char* mensagem;
  } casos[] = {{"<vDup>109.75</vDup>", "<vDup>109,75</vDup>", "'109,75' não é um valor numérico válido"},
               {"2016-11-08T08:15", "2016-13-08T08:15", "'08/13/2016' não é uma data válida"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.para);
    QByteArray xml = fixture(kNFe);
    // replace changes every occurrence, so both dups get the comma.
    xml.replace(c.de, c.para);
    try {
      carrega(kNFe, QStringLiteral("NFE"), xml);
      // Reached only when nothing was thrown; an exception of an unrelated type is not caught here
      // and fails the test too.
      ADD_FAILURE() << "loaded";
    } catch (const zorda::ui::Error& e) {
      EXPECT_EQ(e.text(), QString::fromUtf8(c.mensagem));
    }
  }
}

// The reader's refusals reach the driver at ExecutaWS, before anything is loaded.
TEST_F(CargaGeracao2, RefusedDocumentsStopAtExecutaWS) {
  // The last two rows are documents that load under their own kind. They are refused because the
  // kind asked for does not match their content.
  const struct {
    const char* arquivo;
    const char* especie;
    const char* trecho;
  } casos[] = {{"hostil_raiz_errada.xml", "NFE", "não é NF-e"},
               {"hostil_entidade_externa.xml", "NFE", "DOCTYPE"},
               {"hostil_entidades_aninhadas.xml", "NFE", "DOCTYPE"},
               {"hostil_truncado.xml", "NFE", "XML inválido"},
               {"hostil_latin1_em_utf8.xml", "NFE", ""},
               {"nfe310_insumos.xml", "CTE", "não é CT-e"},
               {"cte200_frete.xml", "NFE", "não é NF-e"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.arquivo);
    // ExecutaWS is called directly, without carrega, so the refusal can only come from the reading
    // step.
    form->XMLDocument1 = {fixture(QString::fromLatin1(c.arquivo)), QString::fromLatin1(c.arquivo)};
    try {
      form->ExecutaWS(QString::fromLatin1(c.especie));
      ADD_FAILURE() << "accepted";
    } catch (const ErroDocumentoFornecedor& e) {
      EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.trecho))) << e.text().toStdString();
      EXPECT_TRUE(e.text().contains(QString::fromLatin1(c.arquivo))) << e.text().toStdString();
    }
    // Both parsed documents stay empty whichever kind was asked for, so a refusal leaves nothing
    // for a later loading to pick up.
    EXPECT_FALSE(form->DocXML.has_value());
    EXPECT_FALSE(form->DocXMLCTe.has_value());
  }
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA"), QStringLiteral("0"));
}

}  // namespace

int main(int argc, char** argv) {
  // Qt needs the application object before any widget, and the tests build forms. No event loop is
  // started; the tests call the form directly.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
