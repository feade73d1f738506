// Loading a supplier document into the generation-3 import form: the header, the sender, the titles
// to pay and the documents a CT-e references, as the drivers load it; a refused document or an
// unknown sender stops the loading.
#include "platform/printing/printdialogs.h"
#include "platform/printing/reportpage.h"
#include "platform/ui/scripted.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchasing/xmlimport/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"
#include "purchasing/xmlimport/tests/xmlimporttest.h"

#include <QApplication>
#include <utility>

namespace {

using zorda::ui::ScriptedMessages;

// Fixture around one import form per test. The tests fill the form through carrega or carregaXml,
// then read back its fields, its RxMTitulos rows and the database. Loading leaves results in the
// form, so a test that needs a fresh start frees the form and makes a new one in the same pointer.
class CargaImportacao : public XmlImportTest {
 protected:
  void SetUp() override {
    XmlImportTest::SetUp();
    cadastros();
    // Made last, over the app and the records the two calls before it prepare.
    form = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(&app);
  }
  void TearDown() override {
    // Frees whichever form the pointer holds at the end. A test that frees the form midway has to
    // assign a new one at once, or this would free the same form twice.
    form->Free();
    XmlImportTest::TearDown();
  }

  // What the interactive driver does before showing the form: the company, its state, the key, the
  // document bytes, ExecutaWS, the kind; then the form's loading.
  void carrega(const QString& arquivo, const QString& especie, double fornecedor = 0) {
    carregaXml(fixture(arquivo), arquivo, especie, fornecedor);
  }
  // Takes the bytes apart from the file name, so that a test can alter a fixture before loading
  // it; carrega passes the fixture as it is. The name goes along as the document's origin, which
  // refusal messages quote.
  void carregaXml(const QByteArray& xml, const QString& arquivo, const QString& especie, double fornecedor = 0) {
    form->CodigoEmpresa = 1;
    form->UfEmpresa = QStringLiteral("GO");
    // Has to be in place before ExecutaWS, which reads the document from here and checks it
    // against the kind.
    form->XMLDocument1 = {xml, arquivo};
    form->ExecutaWS(especie);
    // Left at 0, the loading finds the supplier by the sender in the document: the NF-e test
    // passes nothing and ends with 10.
    form->codigo_fornecedor = fornecedor;
    form->nEspecie = especie;
    // ExecutaWS fills DocXML for an NF-e and DocXMLCTe for a CT-e. The second is read without a
    // check, so this line relies on ExecutaWS having accepted the document; a refusal throws
    // before reaching it.
    form->nChaveAcesso = form->DocXML ? form->DocXML->chave : form->DocXMLCTe->chave;
    form->CarregaDadosNotaFiscal();
  }

  // The titles, the last column the advance flag.
  QStringList titulos() { return linhasTitulos(form->RxMTitulos, "Adiantamento"); }

  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* form = nullptr;
};

TEST_F(CargaImportacao, NFeHeaderSenderVolumesAndTitles) {
  carrega(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"));
  EXPECT_EQ(TipoDocumentoXML(), QStringLiteral("NFe"));
  EXPECT_EQ(form->CNPJEmitente, QStringLiteral("58147036000182"));
  EXPECT_EQ(form->CNPJDestinatario, QStringLiteral("11222333000181"));
  EXPECT_EQ(form->ChaveAcessoNFe, QStringLiteral("NFe52261258147036000182550010000123451482135774"));
  // Especie here is the document model, 55, while nEspecie keeps the kind the driver passed,
  // "NFE".
  EXPECT_EQ(QStringList({form->DataEmissao, form->NumeroNota, form->Serie, form->Especie}),
            QStringList({"14/12/2026", "12345", "1", "55"}));
  // These stay the XML's own text, with a point and two decimals. They agree with each other:
  // 1700.00 + 27.20 + 25.00 - 0.00 = 1752.20.
  EXPECT_EQ(QStringList({form->ValorTotal, form->TotalProdutos, form->SubstituicaoICMS, form->ValorIPINota, form->Descontos}),
            QStringList({"1752.20", "1700.00", "27.20", "25.00", "0.00"}));
  EXPECT_DOUBLE_EQ(form->nValotTotalNF, 1752.2);
  // Two volumes: the second's weights and kind remain.
  EXPECT_EQ(QStringList({form->PesoBruto, form->PesoLiquido, form->EspVol}), QStringList({"61.200", "60.000", "FARDO"}));
  // The loading was given supplier 0, so both codes and the entity below come from looking the
  // sender up by its CNPJ.
  EXPECT_EQ(form->codFornec, 10);
  EXPECT_EQ(form->codigo_fornecedor, 10);
  EXPECT_EQ(form->IdEntidade, 910);
  EXPECT_EQ(form->NaturezaEstabelecimentoDescricao, QStringLiteral("Fabricante"));
  EXPECT_EQ(form->UfDestinatario, QStringLiteral("GO"));
  EXPECT_EQ(form->L_Remetente->Caption(), QStringLiteral("Distribuidora Campo Limpo Ltda"));
  EXPECT_EQ(form->edt_DataEmi->Date(), QDate(2026, 12, 14));
  // The emission date belongs to the document, so the user cannot edit it.
  EXPECT_FALSE(form->edt_DataEmi->isEnabled());
  // The form is not shown in this test, so isVisible would be false for whatever it holds.
  // isVisibleTo tells whether the panel would appear once the form is shown.
  EXPECT_FALSE(form->pTituloPagar->isVisibleTo(form));
  // The three values add up to the document: 584.07 + 584.07 + 584.06 = 1752.20. They fall due 30,
  // 60 and 90 days after the emission on 2026-12-14.
  EXPECT_EQ(titulos(), QStringList({"1 001 584.07 2027-01-13 0", "2 002 584.07 2027-02-12 0", "3 003 584.06 2027-03-14 0"}));
  // Set once the loading has run to its end; the unknown sender test finds it still false.
  EXPECT_TRUE(form->Confere);
}

TEST_F(CargaImportacao, CTeHeaderTitlesFromItsBillingAndReferencedDocuments) {
  // The CT-e references two NF-e and just the first is stored here, so one related row finds its
  // document and the other does not.
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO,"
       " CODIGO_FORNECEDOR, SEQUENCIAL_CATEGORIA_ENTRADA, CHAVE_ACESSO_NFE, VALOR_TOTAL, SITUACAO)"
       " VALUES (501, 1, 12345, '1', 'NFE', DATE '2026-12-14', 10, 1, '52261258147036000182550010000123451482135774', 1752.2, 'F')");
  carrega(QStringLiteral("cte300_frete.xml"), QStringLiteral("CTE"));
  EXPECT_EQ(TipoDocumentoXML(), QStringLiteral("CTe"));
  EXPECT_EQ(form->ChaveAcessoNFe, QStringLiteral("52261233669912000100570010000007711305712485"));
  EXPECT_EQ(QStringList({form->NumeroNota, form->Especie, form->ValorTotal, form->valorServico, form->UFIni, form->cMunicipioDestino}),
            QStringList({"771", "57", "350.00", "350.00", "GO", "5201405"}));
  // Found from the CT-e's sender, since carrega was called without a supplier.
  EXPECT_EQ(form->codFornec, 30);
  // fat (vOrig) and then its dup, which has none: the first component's value, as the layout gives.
  EXPECT_EQ(titulos(), QStringList({"1 771 350.00 2026-12-15 0", "2 771 350.00 2026-12-15 0"}));
  auto& docs = form->RxMemoryDocRelacionados;
  // Asserted, not just expected, because the rows are read by position below.
  ASSERT_EQ(docs.recordCount(), 2);
  // Record numbers start at 1. The lambda moves the dataset's current record, then joins the
  // fields with bars, so an empty field still shows as an empty place.
  const auto linha = [&docs](int i) {
    docs.setRecNo(i);
    QStringList l;
    for (const char* c : {"chaveacesso", "tipo_doc", "NotaNaoEncontrada", "Nota", "serie", "Mod", "especie", "DataEmissao",
                          "sequencial_nota", "situacao"})
      l << docs.fieldByName(QString::fromLatin1(c)).asString();
    return l.join(QLatin1Char('|'));
  };
  // Series "1", kind "NFE", sequence 501 and situation "F" are the values of the stored row.
  EXPECT_EQ(linha(1), QStringLiteral("52261258147036000182550010000123451482135774|Entrada|0|12345|1|55|NFE|14/12/2026|501|F"));
  // With no stored row, what remains can be read in the key itself: model 55, series 001 with its
  // zeros, number 000012346 as 12346. The date and the situation stay empty and the sequence is 0.
  EXPECT_EQ(linha(2), QStringLiteral("52261258147036000182550010000123461482135780|Não Encon.|1|12346|001|55|NFe||0|"));
}

TEST_F(CargaImportacao, CTe400KeepsTheBareKey) {
  // Here the supplier is passed along, as a driver that already knows it would do.
  carrega(QStringLiteral("cte400_frete.xml"), QStringLiteral("CTE"), 30);
  EXPECT_EQ(form->ChaveAcessoNFe, QStringLiteral("52261233669912000100570010000007721305712490"));
  EXPECT_EQ(form->NomeRemetente, QStringLiteral("Transportes Serra Azul Ltda"));
  EXPECT_EQ(titulos().size(), 3);
}

// Advances already taken into the import are deducted once: the first title covered whole is not
// made, the excess comes off the next, the rest stay as the document has them.
TEST_F(CargaImportacao, AdvancesAreDeductedOnceFromTheTitlesInOrder) {
  carrega(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"));
  const struct {
    double adiantamento;
    QStringList esperado;
  } casos[] = {
      {600.00, {"4 002 568.14 2027-02-12 0", "5 003 584.06 2027-03-14 0"}},
      {100.00, {"4 001 484.07 2027-01-13 0", "5 002 584.07 2027-02-12 0", "6 003 584.06 2027-03-14 0"}},
      {1752.20, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.adiantamento);
    form->RxMTitulos.emptyTable();
    // Generation numbers its titles from this value. It is set again in each round so that the
    // cases do not depend on one another; 4 follows the three titles of the loading.
    form->SequencialTituloCorrente = 4;
    form->RxMTitulos.append();
    form->RxMTitulos.fieldByName(QStringLiteral("Valor")).setAsFloat(c.adiantamento);
    form->RxMTitulos.fieldByName(QStringLiteral("NumeroDuplicata")).setAsString(QStringLiteral("AD1"));
    form->RxMTitulos.fieldByName(QStringLiteral("DataVencimento")).setValue(QDate(2026, 12, 1));
    form->RxMTitulos.fieldByName(QStringLiteral("Sequencial")).setAsInteger(99);
    // The flag is what marks the row as an advance to deduct; without it the row would be an
    // ordinary title.
    form->RxMTitulos.fieldByName(QStringLiteral("Adiantamento")).setAsInteger(1);
    form->RxMTitulos.post();
    form->GeraTitulosDocumento();
    QStringList gerados = titulos();
    // The advance was appended before the generation, so it is the first row.
    gerados.removeFirst();  // the advance
    EXPECT_EQ(gerados, c.esperado);
  }
}

// The sender's open advances: one is offered and, accepted, taken in as an advance row that the
// document's titles are then reduced by; a settled one, one of another legal entity and one under
// CLAUSULA_IN key 1 are not listed; two or more are offered for choosing in the advance-titles dialog.
TEST_F(CargaImportacao, TheSendersOpenAdvancesAreOfferedAtLoading) {
  // Writes an advance and the title that pays it under the same number. QString::arg replaces
  // every occurrence of the lowest marker, so %1 gives the two ids, the order number and the
  // "AD801" title number at once.
  const auto adiantamento = [this](int titulo, int fornecedor, double valor, double ressarcido, const char* origem) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.ADIANTAMENTO_FORNECEDOR (ID_ADIANTAMENTO_FORNECEDOR, CODIGO_FORNECEDOR,"
                        " ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, VALOR, VALOR_RESSARCIDO) VALUES (%1, %2, 2026, %1, %3, %4)")
             .arg(titulo).arg(fornecedor).arg(valor).arg(ressarcido));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO,"
                        " CODIGO_FORNECEDOR, DATA_VENCIMENTO, VALOR, ORIGEM, ID_ADIANTAMENTO_FORNECEDOR, SITUACAO_APROVACAO)"
                        " VALUES (%1, 1, 'AD%1', %2, DATE '2026-12-01', %3, '%4', %1, 'A')")
             .arg(titulo).arg(fornecedor).arg(valor).arg(QLatin1String(origem)));
  };
  // The one advance that qualifies: supplier 10, nothing refunded, origin "A". With exactly one
  // the form asks the singular question and takes it in without opening the dialog.
  adiantamento(801, 10, 300, 0, "A");
  adiantamento(802, 10, 200, 200, "A");  // refunded whole
  adiantamento(803, 30, 500, 0, "A");    // another legal entity
  adiantamento(804, 10, 150, 0, "M");    // not an advance
  {
    // The script lives in this block, so the next stage starts with its own expectations.
    ScriptedMessages script;
    script.expectMessage(QStringLiteral("Foi localizado um título de adiantamento lançado para esse fornecedor. Deseja adicionar esse "
                                        "título na Nota Entrada?"),
                         zorda::ui::IDYES);
    carrega(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"));
    EXPECT_EQ(script.verify(), QString());
    // The advance comes first under its own title number, 801, and its 300.00 comes off the first
    // title: 584.07 - 300.00 = 284.07. The four rows still add up to 1752.20.
    EXPECT_EQ(titulos(), (QStringList{"801 AD801 300.00 2026-12-01 1", "1 001 284.07 2027-01-13 0", "2 002 584.07 2027-02-12 0",
                                      "3 003 584.06 2027-03-14 0"}));
  }
  // Under CLAUSULA_IN key 1 (already chosen elsewhere) the advance is not offered.
  form->Free();
  form = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(&app);
  {
    ScriptedMessages script;
    // 801 is the one title that would qualify, so an empty query shows that this row alone holds
    // it back.
    exec("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 801)");
    form->Q_Titulo_Adiantamento.close();
    // The CNPJ of the sender in the fixture; the query looks for the supplier by it and not by the
    // supplier code. Parameters are set while the query is closed and count from the next open.
    form->Q_Titulo_Adiantamento.paramByName(QStringLiteral("CGC_FORNECEDOR")).setAsString(QStringLiteral("58147036000182"));
    form->Q_Titulo_Adiantamento.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(1);
    form->Q_Titulo_Adiantamento.open();
    EXPECT_EQ(form->Q_Titulo_Adiantamento.recordCount(), 0);
    // Takes the exclusion away, so that 801 is offered again in the next stage.
    exec("DELETE FROM ZORDA.CLAUSULA_IN");
  }
  // Origin "T" also counts as an advance, unlike the "M" of 804. With 801 it makes two, which
  // leads to the plural question and the dialog.
  adiantamento(805, 10, 90, 0, "T");
  // The dialog refuses an advance without a settlement date, so 805 gets one before it is picked.
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET DATA_BAIXA = DATE '2026-11-01' WHERE SEQUENCIAL_TITULO_PAGAR = 805");
  form->Free();
  form = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(&app);
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar os títulos "
                                      "para adicionar na Nota Entrada?"),
                       zorda::ui::IDYES);
  // The choice: the dialog over the open advances, the one picked taken in as an advance row.
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3"), [this](zorda::ui::TForm& f) {
    auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3&>(f);
    // The form hands the document total to the dialog, which uses it as the limit for the selected
    // advances.
    EXPECT_DOUBLE_EQ(d.rVALOR_TOTAL, 1752.20);
    ASSERT_EQ(d.DBGrid1->rowCount(), 2);
    for (const char* campo : {"VALOR", "VALOR_ABERTO", "RESSARCIMENTO_ABERTO"})
      EXPECT_EQ(form->Q_Titulo_Adiantamento.fieldByName(QString::fromLatin1(campo)).displayFormat(), QStringLiteral(",0.00")) << campo;
    // The row is found by its title number, so the test does not depend on the order of the grid.
    for (int r = 0; r < d.DBGrid1->rowCount(); ++r)
      if (d.DBGrid1->rowValue(r, QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).toInt() == 805)
        d.DBGrid1->selectRow(r);
    d.btnAdicionaVencimento->Click();
    EXPECT_EQ(d.DBGrid1->rowCount(), 1);  // the advance taken is left out
    d.B_Sair->Click();
  });
  carrega(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"));
  EXPECT_EQ(script.verify(), QString());
  // One advance and the three titles: 90.00 is less than the first title's 584.07, so that title
  // is reduced to 494.07 and not dropped.
  EXPECT_EQ(form->RxMTitulos.recordCount(), 4);
  EXPECT_DOUBLE_EQ(form->TotalAdiantamentos(), 90);
  // Taking the advance records it under key 1, which is what keeps it out of the list afterwards.
  EXPECT_EQ(scalar(QStringLiteral("SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 1")), QStringLiteral("805"));
}

// "Adiciona no Vencimento" of the advance-titles dialog over the sender's open advances.
TEST_F(CargaImportacao, AdvanceTitlesDialogAddsTheChosenOnes) {
  // Here the settlement date is chosen per title, because the dialog accepts settled advances and
  // stops at one that is not.
  const auto adiantamento = [this](int titulo, double valor, bool liquidado) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.ADIANTAMENTO_FORNECEDOR (ID_ADIANTAMENTO_FORNECEDOR, CODIGO_FORNECEDOR, VALOR)"
                        " VALUES (%1, 10, %2)")
             .arg(titulo).arg(valor));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO,"
                        " CODIGO_FORNECEDOR, DATA_VENCIMENTO, VALOR, ORIGEM, ID_ADIANTAMENTO_FORNECEDOR, SITUACAO_APROVACAO, DATA_BAIXA)"
                        " VALUES (%1, 1, 'AD%1', 10, DATE '2026-12-01', %2, 'A', %1, 'A', %3)")
             .arg(titulo).arg(valor).arg(liquidado ? QStringLiteral("DATE '2026-11-01'") : QStringLiteral("NULL")));
  };
  // The values are set against a limit of 300: 901 exceeds it alone, 902 and 903 exceed it
  // together (350), 902 and 904 fit (280) but 904 is not settled.
  adiantamento(901, 500, true);
  adiantamento(902, 200, true);
  adiantamento(903, 150, true);
  adiantamento(904, 80, false);
  {
    ScriptedMessages script;
    script.expectMessage(QStringLiteral("Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar os títulos "
                                        "para adicionar na Nota Entrada?"),
                         zorda::ui::IDNO);
    carrega(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"));
    EXPECT_EQ(script.verify(), QString());
  }
  // Rows up to this count are the document's titles; rows the dialog appends come after it and are
  // read from documento + 1 on.
  const int documento = form->RxMTitulos.recordCount();
  // Works on the form it is created over: it lists the form's advance query and appends to the
  // form's RxMTitulos.
  auto* d = zorda::ui::create<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3>(form);
  // Put in by hand in place of the loaded total, 1752.20, to bring the limit within reach of these
  // advances.
  d->rVALOR_TOTAL = 300;
  const auto seleciona = [d](std::initializer_list<int> titulos) {
    // Selecting adds to the rows already selected, so the former choice is cleared first.
    d->DBGrid1->ClearSelection();
    for (int r = 0; r < d->DBGrid1->rowCount(); ++r)
      for (int t : titulos)
        if (d->DBGrid1->rowValue(r, QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).toInt() == t)
          d->DBGrid1->selectRow(r);
  };
  // An empty text means the click must go through without a message. Otherwise the dialog must
  // show exactly this text and abort.
  const auto adiciona = [d](const QString& recusa) {
    ScriptedMessages script;
    if (!recusa.isEmpty())
      script.expectMessage(recusa);
    if (recusa.isEmpty())
      d->btnAdicionaVencimento->Click();
    else
      EXPECT_THROW(d->btnAdicionaVencimento->Click(), zorda::ui::EAbort);
    EXPECT_EQ(script.verify(), QString());
  };
  const auto adiantamentos = [this, documento] {
    QStringList out;
    auto& t = form->RxMTitulos;
    for (int i = documento + 1; i <= t.recordCount(); ++i) {
      t.setRecNo(i);
      out << QStringLiteral("%1 %2 %3").arg(t.fieldByName(QStringLiteral("SequencialTitulo")).asInteger())
                 .arg(t.fieldByName(QStringLiteral("Valor")).asFloat(), 0, 'f', 2)
                 .arg(t.fieldByName(QStringLiteral("Adiantamento")).asInteger());
    }
    return out;
  };
  adiciona(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !"));
  seleciona({902, 903});
  // 200 + 150 = 350 is above 300. The sum is checked before a row is added, so neither title goes
  // in.
  adiciona(QStringLiteral("Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!"));
  EXPECT_TRUE(adiantamentos().isEmpty());
  seleciona({901});
  // A single advance above the total is accepted but cut to it: 901 is worth 500 and enters as
  // 300.00.
  adiciona(QString());
  EXPECT_EQ(adiantamentos(), QStringList{QStringLiteral("901 300.00 1")});
  // Taken already: the list leaves it out; the same title picked again is not added twice.
  EXPECT_EQ(d->DBGrid1->rowCount(), 3);
  // Emptying the table and opening the query again brings 901 back to the list, so that picking it
  // twice can be tried. It passes without a message and adds no row.
  exec("DELETE FROM ZORDA.CLAUSULA_IN");
  form->Q_Titulo_Adiantamento.close();
  form->Q_Titulo_Adiantamento.open();
  seleciona({901});
  adiciona(QString());
  EXPECT_EQ(adiantamentos(), QStringList{QStringLiteral("901 300.00 1")});
  // An advance not settled stops with its number; the rows before it stay.
  seleciona({902, 904});
  adiciona(QStringLiteral("O adiantamento não está liquidado! Efetue a liquidação deste título (AD904) para poder inclui-lo nos "
                          "Vencimentos desta Nota!"));
  EXPECT_EQ(adiantamentos(), (QStringList{QStringLiteral("901 300.00 1"), QStringLiteral("902 200.00 1")}));
  // One row, 902. The records were deleted above, the second pick of 901 wrote none, and 904
  // stopped before its own.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) || ':' || MAX(NUMERO) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 1")), QStringLiteral("1:902"));
  // Freed before the form it was created over, which goes in TearDown.
  d->Free();
}

// Selected advances are summed on their decimals: 0.10 and 0.20 are not above a document total of
// 0.30 (their sum in double, 0.30000000000000004, was).
TEST_F(CargaImportacao, AdvancesSummingToTheDocumentTotalAreTakenIn) {
  // The values are kept as text so that the SQL gets the exact decimals 0.1 and 0.2 and not a
  // formatted double.
  for (const auto& [titulo, valor] : {std::pair{911, "0.1"}, std::pair{912, "0.2"}}) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.ADIANTAMENTO_FORNECEDOR (ID_ADIANTAMENTO_FORNECEDOR, CODIGO_FORNECEDOR, VALOR)"
                        " VALUES (%1, 10, %2)")
             .arg(titulo).arg(QLatin1String(valor)));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO,"
                        " CODIGO_FORNECEDOR, DATA_VENCIMENTO, VALOR, ORIGEM, ID_ADIANTAMENTO_FORNECEDOR, SITUACAO_APROVACAO, DATA_BAIXA)"
                        " VALUES (%1, 1, 'AD%1', 10, DATE '2026-12-01', %2, 'A', %1, 'A', DATE '2026-11-01')")
             .arg(titulo).arg(QLatin1String(valor)));
  }
  {
    ScriptedMessages script;
    script.expectMessage(QStringLiteral("Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar os títulos "
                                        "para adicionar na Nota Entrada?"),
                         zorda::ui::IDNO);
    carrega(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"));
    EXPECT_EQ(script.verify(), QString());
  }
  const int documento = form->RxMTitulos.recordCount();
  auto* d = zorda::ui::create<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3>(form);
  d->rVALOR_TOTAL = 0.3;
  d->DBGrid1->ClearSelection();
  for (int r = 0; r < d->DBGrid1->rowCount(); ++r) d->DBGrid1->selectRow(r);
  {
    ScriptedMessages script;
    // The script expects nothing, so the refusal for exceeding the total would make verify fail.
    d->btnAdicionaVencimento->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  QStringList tomados;
  auto& t = form->RxMTitulos;
  for (int i = documento + 1; i <= t.recordCount(); ++i) {
    t.setRecNo(i);
    tomados << QStringLiteral("%1 %2").arg(t.fieldByName(QStringLiteral("SequencialTitulo")).asInteger())
                   .arg(t.fieldByName(QStringLiteral("Valor")).asFloat(), 0, 'f', 2);
  }
  EXPECT_EQ(tomados, (QStringList{QStringLiteral("911 0.10"), QStringLiteral("912 0.20")}));
  d->Free();
}

TEST_F(CargaImportacao, UnknownSenderStopsTheLoading) {
  // The sender's entity loses its CNPJ, so the one in the document matches no registered entity.
  exec("UPDATE ZORDA_VEN.ENTIDADE SET CPF_CNPJ = '00000000000000' WHERE ID_ENTIDADE = 910");
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Entidade não cadastrada"));
  EXPECT_THROW(carrega(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE")), zorda::ui::EAbort);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(script.messages.first().caption, QStringLiteral("Importação XML"));
  // The stop comes before the titles are generated, so nothing half loaded is left in the form.
  EXPECT_EQ(form->RxMTitulos.recordCount(), 0);
  EXPECT_FALSE(form->Confere);
}

// A CT-e dated on a day the calendar lacks is refused at loading, naming the document and the date:
// in a box before the user, raised to the unattended import.
TEST_F(CargaImportacao, ADocumentDatedOnADayTheCalendarLacksIsRefusedAtLoading) {
  QByteArray xml = fixture(QStringLiteral("cte400_frete.xml"));
  // The replacement works on the exact text of the fixture. Were that text to change, the document
  // would keep its valid date and the throws expected below would not come.
  xml.replace("<dhEmi>2026-12-15T14:00:00-03:00</dhEmi>", "<dhEmi>2026-02-31T14:00:00-03:00</dhEmi>");
  const QString recusa = QStringLiteral("Documento 772 não importado: a data de emissão \"2026-02-31T14:00:00-03:00\" do XML não é uma data válida.");
  {
    ScriptedMessages script;
    script.expectMessage(recusa);
    EXPECT_THROW(carregaXml(xml, QStringLiteral("cte400_31_02.xml"), QStringLiteral("CTE")), zorda::ui::EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  form->Free();
  form = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(&app);
  // Marks the unattended import: the same refusal now travels as the text of the exception, with
  // no box for a user who is not there.
  form->ImportacaoMultiCTe = true;
  // Expects no message; its verify below proves that no box was shown.
  ScriptedMessages nenhuma;
  try {
    carregaXml(xml, QStringLiteral("cte400_31_02.xml"), QStringLiteral("CTE"));
    ADD_FAILURE() << "loaded";
  } catch (const zorda::ui::Error& e) {
    EXPECT_EQ(e.text(), recusa);
  }
  EXPECT_EQ(nenhuma.verify(), QString());
  EXPECT_EQ(form->RxMTitulos.recordCount(), 0);
}

// The interactive driver: the form loads itself when shown; "&Importar" before the entry date is typed
// stops with its message, and nothing is written.
TEST_F(CargaImportacao, ShownByTheInteractiveDriverItLoadsItself) {
  form->CodigoEmpresa = 1;
  form->UfEmpresa = QStringLiteral("GO");
  form->XMLDocument1 = {fixture(QStringLiteral("nfe400_insumos.xml")), QStringLiteral("nfe400_insumos.xml")};
  form->ExecutaWS(QStringLiteral("NFE"));
  form->codigo_fornecedor = 10;
  form->nEspecie = QStringLiteral("NFE");
  ScriptedMessages script;
  // CarregaDadosNotaFiscal is not called in this test: the captions checked inside can only come
  // from the form loading itself on being shown.
  script.expectModal(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"), [&script](zorda::ui::TForm& f) {
    script.expectMessage(QStringLiteral("Operação não realizada! Data Entrada deve ser informada"));
    auto& tela = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&>(f);
    EXPECT_EQ(tela.L_Documento->Caption(), QStringLiteral("12345"));
    EXPECT_EQ(tela.L_Valor->Caption(), QStringLiteral("1.752,20"));  // the XML's "1752.20" as money
    EXPECT_TRUE(tela.lbPreenchimento->isVisibleTo(&tela));
    // The entry date waits for the user: shown empty, not as a made-up day.
    EXPECT_EQ(tela.edt_Data->text().trimmed(), QString());
    EXPECT_TRUE(tela.edt_Data->Date().isNull());
    EXPECT_EQ(tela.edt_DataEmi->text(), QStringLiteral("14/12/2026"));
    EXPECT_EQ(tela.B_Grava->text(), QStringLiteral("&Importar"));
    // The handler is called directly so that its abort reaches EXPECT_THROW here.
    EXPECT_THROW(tela.B_GravaClick(&tela), zorda::ui::EAbort);
    try {
      tela.btnPreviewClick(&tela);
      ADD_FAILURE() << "DANFE opened";
    } catch (const zorda::ui::Error& e) {
      EXPECT_EQ(e.text(), QStringLiteral("DANFE da chave 52261258147036000182550010000123451482135774: a conexão com o middleware de"
                                         " documentos eletrônicos da lista de notas de entrada não está disponível nesta tela."));
    }
    // Ends the modal loop; ShowModal returns after this callback.
    tela.setModalResult(zorda::ui::mrCancel);
  });
  // Taken from the parsed document, so it has to follow ExecutaWS, and it has to be set before
  // ShowModal starts the loading.
  form->nChaveAcesso = form->DocXML->chave;
  form->ShowModal();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA"), QStringLiteral("0"));
}

TEST_F(CargaImportacao, TheDivergenceReportListsTodaysDivergencesOfTheCompany) {
  exec("INSERT INTO ZORDA_MAT.DIVERGENCIAS_SEFAZ (CODIGO_RETORNO, DESCRICAO) VALUES ('539', 'Duplicidade de NF-e')");
  // SYSDATE puts this row on the current day, the day the report covers, whatever day the test
  // runs.
  exec("INSERT INTO ZORDA_MAT.DIVERGENCIA_XML (ID_DIVERGENCIA_XML, CODIGO_EMPRESA, DATA_IMPORTACAO, USUARIO, CODIGO_RETORNO, CHAVE_NFE)"
       " VALUES (1, 1, SYSDATE, 'ANA', '539', '52261258147036000182550010000123451482135774')");
  // Yesterday's and another company's are not listed.
  exec("INSERT INTO ZORDA_MAT.DIVERGENCIA_XML (ID_DIVERGENCIA_XML, CODIGO_EMPRESA, DATA_IMPORTACAO, USUARIO, CODIGO_RETORNO, CHAVE_NFE)"
       " VALUES (2, 1, SYSDATE - 1, 'BIA', '539', '52261258147036000182550010000123461482135780')");
  exec("INSERT INTO ZORDA_MAT.DIVERGENCIA_XML (ID_DIVERGENCIA_XML, CODIGO_EMPRESA, DATA_IMPORTACAO, USUARIO, CODIGO_RETORNO, CHAVE_NFE)"
       " VALUES (3, 2, SYSDATE, 'CAIO', '539', '52261258147036000182550010000123461482135780')");
  form->CodigoEmpresa = 1;
  EXPECT_FALSE(form->B_Novo->isVisibleTo(form));
  zorda::printing::ScriptedPrintDialogs dialogs;
  // The button is hidden on this form, so its handler is called directly.
  form->B_NovoClick(form->B_Novo);
  ASSERT_EQ(dialogs.reportPreviews.size(), 1);
  const QStringList textos = dialogs.reportPreviews.first()->pages.front().texts();
  // The page's texts are joined so that a caption or value is found wherever it stands; the bar
  // keeps neighbours from running together.
  const QString tudo = textos.join(QLatin1Char('|'));
  for (const char* t : {"RELATÓRIO DE DIVERGENCIAS DA IMPORTAÇÃO DO XML DA NFe - ENTRADA", "Empresa:", "Frigorifico Vale Verde",
                        "Data Importação", "Cód. Divergencia", "Descrição Divergencia", "Chave NFe", "ANA", "539",
                        "Duplicidade de NF-e", "52261258147036000182550010000123451482135774", "Sistemas Corporativos - ZORDA",
                        "Usuário: ZORDA", "Emissão:"})
    EXPECT_TRUE(tudo.contains(QString::fromUtf8(t))) << t;
  EXPECT_FALSE(tudo.contains(QStringLiteral("BIA")));
  EXPECT_FALSE(tudo.contains(QStringLiteral("CAIO")));
}

TEST_F(CargaImportacao, ARefusedDocumentStopsAtExecutaWS) {
  form->XMLDocument1 = {fixture(QStringLiteral("cte300_frete.xml")), QStringLiteral("cte300_frete.xml")};
  // A CT-e offered as an NF-e: the reader compares the root element with the kind asked for and
  // throws, leaving DocXML empty and the header unfilled.
  try {
    form->ExecutaWS(QStringLiteral("NFE"));
    ADD_FAILURE() << "accepted";
  } catch (const ErroDocumentoFornecedor& e) {
    EXPECT_EQ(e.text(), QStringLiteral("Arquivo XML cte300_frete.xml: não é NF-e: elemento raiz cteProc, esperado nfeProc."));
  }
  EXPECT_FALSE(form->DocXML.has_value());
  EXPECT_TRUE(form->CNPJEmitente.isEmpty());
}

}  // namespace

int main(int argc, char** argv) {
  // The forms are widgets, so the QApplication has to exist before the first test runs and outlive
  // the last.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// The titles grid tells an advance taken in at loading: its "Observação" reads "Adiantamento" and its
// text is blue; the document's own titles say nothing and keep the grid's colour.
TEST_F(CargaImportacao, AnAdvanceTitleIsToldApartInTheTitlesGrid) {
  exec("INSERT INTO ZORDA_FIN.ADIANTAMENTO_FORNECEDOR (ID_ADIANTAMENTO_FORNECEDOR, CODIGO_FORNECEDOR, ANO_ORDEM_COMPRA,"
       " NUMERO_ORDEM_COMPRA, VALOR, VALOR_RESSARCIDO) VALUES (811, 10, 2026, 811, 300, 0)");
  exec("INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, CODIGO_FORNECEDOR,"
       " DATA_VENCIMENTO, VALOR, ORIGEM, ID_ADIANTAMENTO_FORNECEDOR, SITUACAO_APROVACAO)"
       " VALUES (811, 1, 'AD811', 10, DATE '2026-12-01', 300, 'A', 811, 'A')");
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Foi localizado um título de adiantamento lançado para esse fornecedor. Deseja adicionar esse "
                                      "título na Nota Entrada?"),
                       zorda::ui::IDYES);
  carrega(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"));
  EXPECT_EQ(script.verify(), QString());
  auto* grade = form->grdTitulos;
  const int observacao = grade->columnOfField(QStringLiteral("AdiantamentoDescricao"));
  // A negative index means that the grid has no such column; it has to stop here because the index
  // is used to subscript Columns.
  ASSERT_GE(observacao, 0);
  EXPECT_EQ(grade->Columns[size_t(observacao)].Title, QStringLiteral("Observação"));
  EXPECT_TRUE(grade->Columns[size_t(grade->columnOfField(QStringLiteral("Fornecedor")))].CellButton);
  auto& t = form->RxMTitulos;
  ASSERT_EQ(t.recordCount(), 4);
  QStringList observacoes;
  for (int i = 1; i <= t.recordCount(); ++i) {
    t.setRecNo(i);
    observacoes << t.fieldByName(QStringLiteral("AdiantamentoDescricao")).asString();
  }
  EXPECT_EQ(observacoes, (QStringList{"Adiantamento", "", "", ""}));
  t.setRecNo(2);  // the advance row is not the current one while it is drawn
  // Grid rows count from 0 and records from 1, so row 0 is the advance and row 1 the current
  // record. The colour must follow the row being drawn: taken from the current record, both checks
  // would fail.
  EXPECT_EQ(grade->cellStyle(0, observacao).TextColor, QColor(Qt::blue));
  EXPECT_NE(grade->cellStyle(1, observacao).TextColor, QColor(Qt::blue));
}
