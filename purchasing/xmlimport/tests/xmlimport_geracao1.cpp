// The NF-e 2.00 / CT-e 1.04 import form over its fixtures: the loading (issue date, IPI total, last
// volume, titles, the CT-e's paper and electronic documents), the grid from the learned mappings (one
// row per CT-e component), the first category kept, and the posting with its checks, its credits,
// its rollback and the unit-cost hand-over after the commit.
#include "framework/C_PesquisaGlobal.h"
#include "platform/printing/printdialogs.h"
#include "platform/printing/reportpage.h"
#include "platform/ui/keys.h"
#include "platform/ui/scripted.h"
#include "purchasing/xmlimport/ImportacaoDocumentoXml.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "purchasing/xmlimport/tests/xmlimporttest.h"

#include <QApplication>
#include <functional>
#include <tuple>
#include <vector>

namespace {

using zorda::ui::ScriptedMessages;
using zorda::ui::TMsgDlgType;
using Form = TF_Nota_Entrada_DE_PARA_Produtos;

const QString kNFe = QStringLiteral("nfe200_insumos.xml");
const QString kCTe = QStringLiteral("cte104_frete.xml");
const QString kSucesso = QStringLiteral("Dados Importados com sucesso.");
const QString kInativo = QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
const QString kSemQuantidade = QStringLiteral(
    "Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que a quantidade esteja preenchida! Por "
    "Favor Verifique os itens!");

class Geracao1 : public XmlImportTest {
 protected:
  void SetUp() override {
    XmlImportTest::SetUp();
    cadastros();
    exec("INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA, ID_MODELO_DOCUMENTO_EFD,"
         " NOTA_COMPLEMENTO) VALUES (2, 'Complemento de compra', 1, 55, 1)");
    materiaisArmazem();
    exec("UPDATE ZORDA_MAT.MATERIAL SET SITUACAO = 'D'");
    exec("INSERT INTO ZORDA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT)"
         " VALUES (590, 'UN', 1, 1)");
    exec("INSERT INTO ZORDA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT)"
         " VALUES (591, 'UN', 1, 1)");
    liga(1, 10, "SAL-25", 501);
    liga(2, 10, "LUVA-M", 502);
    // A second supplier of the emitter's CNPJ (a branch register) holds the large glove's link: one
    // link per supplier and material.
    exec("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, SITUACAO, ID_ENTIDADE)"
         " VALUES (11, 'Distribuidora Campo Limpo Filial', '58147036000182', 'GO', 'A', 910)");
    liga(3, 11, "LUVA-G", 502);
    // The category's learned mappings.
    exec("INSERT INTO ZORDA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (101, 1, '5102', '1102')");
    exec("INSERT INTO ZORDA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (102, 1, '5353', '1353')");
    exec("INSERT INTO ZORDA_MAT.DEPARA_SITUACAO_TRIBUTARIA VALUES (101, 1, '000', '000')");
    exec("INSERT INTO ZORDA_MAT.DEPARA_SITUACAO_TRIBUTARIA VALUES (102, 1, '040', '090')");
    exec("INSERT INTO ZORDA_MAT.DEPARA_SITUACAO_TRIBUTARIA VALUES (103, 1, '00', '000')");
    exec("INSERT INTO ZORDA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI VALUES (101, 1, '050', '000')");
    exec("INSERT INTO ZORDA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI VALUES (102, 1, '000', '049')");
    exec("INSERT INTO ZORDA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI VALUES (103, 1, '053', '049')");
    exec("INSERT INTO ZORDA_MAT.DEPARA_ST_PIS_COFINS VALUES (101, 1, '01', '50')");
    exec("INSERT INTO ZORDA_MAT.DEPARA_ST_PIS_COFINS VALUES (102, 1, '06', '70')");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA)"
         " VALUES ('000', 1, 0)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA)"
         " VALUES ('090', 3, 0)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, CODIGO_TIPO_TRIBUTACAO, OPERACAO) VALUES ('000', 1, 'E')");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, CODIGO_TIPO_TRIBUTACAO, OPERACAO) VALUES ('049', 3, 'E')");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, CODIGO_TIPO_TRIBUTACAO,"
         " TRIBUTADO_ALIQUOTA_ZERO, OPERACAO) VALUES ('50', 1, 0, 'E')");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, CODIGO_TIPO_TRIBUTACAO,"
         " TRIBUTADO_ALIQUOTA_ZERO, OPERACAO) VALUES ('70', 1, 1, 'E')");
    parametroCte(101, "FRETE PESO", 590, "000", 12);
    RegistraEntregaNotaImportada(EntregaNotaImportada{{}, {}, {}, {}, {}, {}, [this](double nota) { custos << nota; }});
  }
  void TearDown() override {
    RegistraEntregaNotaImportada(std::nullopt);
    if (form) form->Free();
    XmlImportTest::TearDown();
  }
  void liga(int id, int fornecedor, const char* codigo, int material) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR,"
                        " CODIGO_MATERIAL_FORNECEDOR, CODIGO_MATERIAL) VALUES (%1, %2, '%3', %4)")
             .arg(id)
             .arg(fornecedor)
             .arg(QLatin1String(codigo))
             .arg(material));
  }
  void parametroCte(int id, const char* descricao, int material, const char* icms, double aliquota) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA,"
                        " MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI,"
                        " CST_PIS_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS) VALUES (%1, 1, '%2', %3, 'UN', '%4', %5, '049', 0, '70', 0, 0)")
             .arg(id)
             .arg(QLatin1String(descricao))
             .arg(material)
             .arg(QLatin1String(icms))
             .arg(aliquota));
  }

  // The drivers' sequence up to the posting: the document read, the form shown, the entry date and
  // the category confirmed.
  void prepara(const QString& arquivo, int tipo, const char* categoria = "1", const QByteArray& xml = {}) {
    if (form) form->Free();
    form = new Form(&app);
    form->Origem.CodigoEmpresa = 1;
    form->Origem.TipoDocumento = tipo;
    form->Origem.LimpaChaveAcesso = [this] { chaveLimpa = true; };
    form->XMLDocument1 = {xml.isEmpty() ? fixture(arquivo) : xml, arquivo};
    form->ExecutaWS();
    form->FormShow(form);
    form->edt_Data->setDate(QDate(2011, 7, 1));
    form->edt_Data->OnChange(form->edt_Data);
    form->edt_CategoriaEntrada->setText(QString::fromLatin1(categoria));
    form->edt_CategoriaEntradaExit();
  }
  QString grade(const QStringList& campos) {
    QStringList linhas;
    auto& t = form->RxMemoryData;
    for (t.first(); !t.eof(); t.next()) {
      QStringList v;
      for (const QString& c : campos) v << t.fieldByName(c).asString();
      linhas << v.join(QLatin1Char(','));
    }
    return linhas.join(QLatin1Char(' '));
  }
  QString tabela(zorda::data::MemTable& t, const QStringList& campos) {
    QStringList linhas;
    for (t.first(); !t.eof(); t.next()) {
      QStringList v;
      for (const QString& c : campos) v << t.fieldByName(c).asString();
      linhas << v.join(QLatin1Char(','));
    }
    return linhas.join(QLatin1Char(' '));
  }
  void altera(zorda::data::MemTable& t, const char* filtroCampo, const QString& filtro, const char* campo, const QVariant& valor) {
    for (t.first(); !t.eof(); t.next())
      if (t.fieldByName(QString::fromLatin1(filtroCampo)).asString() == filtro) {
        t.edit();
        t.fieldByName(QString::fromLatin1(campo)).setValue(valor);
        t.post();
      }
  }
  QString escrito() {
    QStringList n;
    for (const char* t : {"ZORDA_MAT.NOTA_ENTRADA", "ZORDA_MAT.ITEM_ENTRADA", "ZORDA_FIN.TITULO_PAGAR", "ZORDA_MAT.DEPARA_ST_PIS_COFINS",
                          "ZORDA_MAT.MATERIAL_FORNECEDOR"})
      n << scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t)));
    return n.join(QLatin1Char(' '));
  }
  QString item(int material, const QString& colunas) {
    return scalar(QStringLiteral("SELECT %1 FROM ZORDA_MAT.ITEM_ENTRADA WHERE CODIGO_MATERIAL = %2").arg(colunas).arg(material));
  }
  // Posts and expects the given messages, in order.
  void grava(const QStringList& mensagens, bool aborta = false) {
    ScriptedMessages script;
    for (const QString& m : mensagens) script.expectMessage(m);
    if (aborta) {
      EXPECT_ANY_THROW(form->B_GravaClick(form->B_Grava));
    } else {
      try {
        form->B_GravaClick(form->B_Grava);
      } catch (const std::exception& e) {
        ADD_FAILURE() << "posting stopped: " << e.what();
      }
    }
    EXPECT_EQ(script.verify(), QString());
  }

  Form* form = nullptr;
  QList<double> custos;
  bool chaveLimpa = false;
};

TEST_F(Geracao1, TheNFeLoadsItsHeaderTransportAndTitles) {
  prepara(kNFe, 0);
  EXPECT_EQ(U_Nota_Entrada_DE_PARA_Produtos::TipoDocumentoXML(), "NFe");
  EXPECT_EQ(form->Origem.CNPJDestinatario, "11222333000181");
  EXPECT_EQ(form->CNPJEmitente, "58147036000182");
  EXPECT_EQ(form->DataEmissao, "30/06/2011");
  EXPECT_EQ(form->edt_DataEmi->Date(), QDate(2011, 6, 30));
  EXPECT_EQ(form->GValorIPI, "20.00");
  // The last volume gives the weights and kind.
  EXPECT_EQ(form->PesoBruto + ' ' + form->PesoLiquido + ' ' + form->EspVol, "12.500 12.000 CAIXA");
  EXPECT_EQ(form->codFornec, 10);
  EXPECT_EQ(form->L_Remetente->Caption(), "Distribuidora Campo Limpo Ltda");
  EXPECT_TRUE(form->Memo_OrdemCompra->isVisibleTo(form));
  EXPECT_FALSE(form->grpDocReferenciados->isVisibleTo(form));
  EXPECT_FALSE(form->pTituloPagar->isVisibleTo(form));
  // The duplicates become titles although their panel is hidden.
  EXPECT_EQ(tabela(form->RxMTitulos, {"NumeroDuplicata", "Valor", "Fornecedor"}), "2011-1,60,10 2011-2,50,10");
  // The grid from the mappings: the supplier codes to materials, the tax situations translated.
  EXPECT_EQ(grade({"ProdutoDe", "ProdutoPara", "UnidadeMedida", "QuantidadeConvertida", "CfopPara", "IcmsDe", "IcmsPara", "IpiDe",
                   "IpiPara", "CofinsDe", "CofinsPara", "ReducaoIcms"}),
            "SAL-25,501,SC,50,1102,040,090,00,049,06,70, LUVA-M,502,PAR,5,1102,000,000,50,000,01,50, "
            "LUVA-G,502,PAR,5,1102,000,000,50,000,01,50,");
  // The manual title buttons do nothing for an NF-e.
  form->sbInserirTituloClick(form->sbInserirTitulo);
  EXPECT_EQ(form->RxMTitulos.recordCount(), 2);
}

TEST_F(Geracao1, TheCTeGivesOneRowPerComponentAndListsItsDocuments) {
  prepara(kCTe, 1);
  EXPECT_EQ(U_Nota_Entrada_DE_PARA_Produtos::TipoDocumentoXML(), "CTe");
  EXPECT_TRUE(form->grpDocReferenciados->isVisibleTo(form));
  EXPECT_FALSE(form->Memo_OrdemCompra->isVisibleTo(form));
  // FRETE PESO takes its learned parameter; the others stay without material, IPI "053" on the
  // supplier's side.
  EXPECT_EQ(grade({"ProdutoDescricao", "ProdutoValor", "ProdutoQtde", "ProdutoPara", "CfopPara", "IcmsPara", "IpiDe", "IpiPara",
                   "CofinsPara"}),
            "PEDAGIO,12,1,,1353,000,053,049, GRIS,3,1,,1353,000,053,049, FRETE PESO,150,1,590,1353,000,,049,70");
  // A paper invoice of model 01, a producer's of model 04 and an electronic key not found here.
  EXPECT_EQ(tabela(form->RxMemoryDocRelacionados, {"Mod", "especie", "Nota", "serie", "DataEmissao", "Valor", "chaveacesso"}),
            "01,NF,7781,1,27/06/2011,1500.00, 04,NFP,93,2,26/06/2011,820.00, "
            "NFe,NFe,,,,,52110658147036000182550010000020991000209904");
  EXPECT_EQ(tabela(form->RxMTitulos, {"NumeroDuplicata", "Valor"}), "415,165");
}

// The CT-e's titles made at the category's confirmation are numbered from 0 and carry the name of the
// carrier behind the sender (none while the sender is no carrier).
TEST_F(Geracao1, TheCTeTitlesCarryTheCarriersName) {
  prepara(kCTe, 1);
  EXPECT_EQ(tabela(form->RxMTitulos, {"NumeroDuplicata", "Valor", "Fornecedor", "RazaoSocial", "Sequencial", "Aprovado"}),
            "415,165,30,,0,0");
  exec("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, UF, ID_ENTIDADE)"
       " VALUES (7, 'Serra Azul Cargas', '33669912000100', 'GO', 930)");
  form->edt_CategoriaEntradaExit();
  EXPECT_EQ(tabela(form->RxMTitulos, {"NumeroDuplicata", "Valor", "RazaoSocial", "Sequencial"}), "415,165,Serra Azul Cargas,0");
}

// F3 in a title's supplier cell opens the supplier lookup; the choice names the title's supplier.
TEST_F(Geracao1, F3InATitlesSupplierCellLooksTheSupplierUp) {
  prepara(kCTe, 1);
  zorda::framework::F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
  auto* g = form->cxGrid2DBTableView1;
  ASSERT_EQ(g->rowCount(), 1);
  QStringList codigos;
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&codigos](zorda::ui::TForm&) {
    auto& q = zorda::framework::F_PesquisaGlobal5->Query;
    for (q.first(); !q.eof(); q.next()) codigos << q.field(0).asString();
    EXPECT_TRUE(q.locate(QStringLiteral("Código"), 10));
    zorda::framework::F_PesquisaGlobal5->B_OK->Click();
  });
  EXPECT_EQ(g->pressCellKey(0, g->columnOfField(QStringLiteral("Fornecedor")), zorda::ui::VK_F3), 0);
  EXPECT_EQ(msgs.verify(), QString());
  auto* p = zorda::framework::F_PesquisaGlobal5.get();
  zorda::framework::F_PesquisaGlobal5 = nullptr;
  p->Free();
  if (form->RxMTitulos.state() != zorda::data::DataSetState::Browse) form->RxMTitulos.post();
  EXPECT_EQ(codigos, (QStringList{"10", "11", "30"}));
  EXPECT_EQ(tabela(form->RxMTitulos, {"Fornecedor", "RazaoSocial"}), "10,Distribuidora Campo Limpo Ltda");
}

TEST_F(Geracao1, ACTeWithoutComponentsGivesOneFreightRow) {
  QByteArray xml = fixture(kCTe);
  for (const char* comp : {"<Comp><xNome>FRETE PESO</xNome><vComp>150.00</vComp></Comp>",
                           "<Comp><xNome>PEDAGIO</xNome><vComp>12.00</vComp></Comp>", "<Comp><xNome>GRIS</xNome><vComp>3.00</vComp></Comp>"})
    xml.replace(comp, "");
  prepara(kCTe, 1, "1", xml);
  EXPECT_EQ(grade({"ProdutoDescricao", "ProdutoValor", "ProdutoUnitario"}), "FRETE,165,165");
}

TEST_F(Geracao1, ALaterCategoryKeepsTheGridAndTheFirstCategory) {
  prepara(kCTe, 1);
  const QString antes = grade({"ProdutoDescricao", "ProdutoPara", "IcmsPara"});
  form->edt_CategoriaEntrada->setText(QStringLiteral("2"));
  form->edt_CategoriaEntradaExit();
  EXPECT_EQ(form->lblCategoria->Caption(), "Complemento de compra");
  EXPECT_EQ(form->SeqCategoriaEntrada.toDouble(), 1);
  EXPECT_EQ(grade({"ProdutoDescricao", "ProdutoPara", "IcmsPara"}), antes);
  // The CT-e's titles follow every confirmation.
  EXPECT_EQ(form->RxMTitulos.recordCount(), 1);
}

TEST_F(Geracao1, AnUnknownCategoryStopsWithItsMessage) {
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Categoria de entrada não cadastrada"));
  EXPECT_ANY_THROW(prepara(kNFe, 0, "9"));
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(form->RxMemoryData.recordCount(), 0);
}

TEST_F(Geracao1, ShowingWithoutADocumentSaysSoAndStops) {
  form = new Form(&app);
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Nenhum documento XML carregado para importação."));
  EXPECT_ANY_THROW(form->FormShow(form));
  EXPECT_EQ(script.verify(), QString());
}

// The older layout's sender is read by its CNPJ alone: a producer who signs with a CPF is not looked
// up by it, even when an entity carries that CPF.
TEST_F(Geracao1, AnEmitterWithACpfIsNotLookedUpByIt) {
  exec("UPDATE ZORDA_VEN.ENTIDADE SET CPF_CNPJ = '52998224725' WHERE ID_ENTIDADE = 910");
  QByteArray xml = fixture(kNFe);
  ASSERT_TRUE(xml.contains("<emit>\n        <CNPJ>58147036000182</CNPJ>"));
  xml.replace("<emit>\n        <CNPJ>58147036000182</CNPJ>", "<emit>\n        <CPF>52998224725</CPF>");
  form = new Form(&app);
  form->Origem.CodigoEmpresa = 1;
  form->Origem.TipoDocumento = 0;
  form->XMLDocument1 = {xml, kNFe};
  form->ExecutaWS();
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Entidade não cadastrada"));
  EXPECT_THROW(form->FormShow(form), zorda::ui::EAbort);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(form->L_Remetente->text(), QString());
}

TEST_F(Geracao1, AHostileDocumentIsRefusedByTheReader) {
  form = new Form(&app);
  form->Origem.TipoDocumento = 0;
  form->XMLDocument1 = {fixture(QStringLiteral("hostil_entidade_externa.xml")), QStringLiteral("hostil_entidade_externa.xml")};
  EXPECT_THROW(form->ExecutaWS(), ErroDocumentoFornecedor);
}

TEST_F(Geracao1, TheNFePostsWithItsCreditsAndTheXmlWhole) {
  prepara(kNFe, 0);
  grava({kSucesso});
  ASSERT_GT(form->SequencialNotaEntrada, 0);
  EXPECT_TRUE(chaveLimpa);
  EXPECT_FALSE(host.inTransaction());
  EXPECT_EQ(scalar("SELECT ESPECIE || ' ' || NOTA_ENTRADA || ' ' || TO_CHAR(DATA_EMISSAO, 'YYYY-MM-DD') || ' ' || VALOR_TOTAL || ' ' ||"
                   " VALOR_IPI || ' ' || TOTAL_PRODUTOS || ' ' || TIPO_FRETE || ' ' || PESO_BRUTO || ' ' || ESPECIE_VOLUMES || ' ' ||"
                   " CHAVE_ACESSO_NFE FROM ZORDA_MAT.NOTA_ENTRADA"),
            "NFe 2011 2011-06-30 110 20 90 C 12,5 CAIXA 52110658147036000182550010000020111000201114");
  // The XML is stored whole with the invoice.
  EXPECT_EQ(scalar("SELECT LENGTH(ARQUIVO_XML) FROM ZORDA_MAT.NOTA_ENTRADA"), QString::number(fixture(kNFe).size()));
  // Two rows of the glove become one item; its IPI situation credits: VALOR_IPI 0, the XML's value kept.
  EXPECT_EQ(item(502, "QUANTIDADE || ' ' || VALOR_TOTAL || ' ' || ICMS || ' ' || VALOR_ICMS_NFE || ' ' || CREDITA_IPI || ' ' ||"
                      " VALOR_IPI || ' ' || VALOR_IPI_NFE || ' ' || BASE_CALCULO_IPI || ' ' || CREDITA_PIS || ' ' ||"
                      " BASE_CALCULO_ICMS_ST || ' ' || LIBERADO_VALOR_ICMS_NFE || ' ' || DESTACA_IPI_BASE_CALCULO_ICMS"),
            "10 30 12 3,6 1 0 15 30 1 30 1 0");
  // The salt: 2 SC of 25 KG; IPI not credited keeps its value; the ICMS-ST base without ST is the value.
  EXPECT_EQ(item(501, "QUANTIDADE || ' ' || QUANTIDADE_CONVERSAO || ' ' || VALOR_UNITARIO || ' ' || CREDITA_IPI || ' ' ||"
                      " VALOR_IPI || ' ' || VALOR_IPI_NFE || ' ' || CREDITA_ICMS || ' ' || CREDITA_PIS || ' ' || BASE_CALCULO_ICMS_ST"),
            "50 2 1,2 0 5 5 0 0 60");
  // Titles against the document total (with its IPI), numbered in due-date order.
  EXPECT_EQ(scalar("SELECT LISTAGG(NUMERO_TITULO || '=' || VALOR, ' ') WITHIN GROUP (ORDER BY NUMERO_TITULO) FROM ZORDA_FIN.TITULO_PAGAR"),
            "2011-1=60 2011-2=50");
  // The supplier code of the second glove row replaces the link's.
  EXPECT_EQ(scalar("SELECT LISTAGG(CODIGO_MATERIAL_FORNECEDOR, ' ') WITHIN GROUP (ORDER BY SEQUENCIAL_MATERIAL_FORNECEDOR)"
                   " FROM ZORDA_MAT.MATERIAL_FORNECEDOR"),
            "SAL-25 LUVA-M LUVA-G");
  // The item taxes generated for the invoice.
  EXPECT_NE(scalar("SELECT COUNT(*) FROM ZORDA_MAT.TRIBUTACAO_ENTRADA"), "0");
  // A credit taken: the unit-cost pass ran on the new invoice after the commit.
  ASSERT_EQ(custos.size(), 1);
  EXPECT_EQ(custos[0], form->SequencialNotaEntrada);
}

// Values whose binary form lies just below their decimal, over quantities that make the exact
// quotient end in a half at the seventh place: the unit values are that quotient cut once to the
// columns' six places, halves away from zero (in double 2.01 / 0.768 came out 2.61718749..., stored
// 2.617187). The two glove rows make one item: their summed value over their summed quantities.
TEST_F(Geracao1, UnitValuesAreTheExactQuotientOfValueAndQuantity) {
  const struct {
    std::vector<std::tuple<const char*, double, double>> linhas;  // supplier code, value, quantity
    int material;
    const char* esperado;  // VALOR_UNITARIO VALOR_UNITARIO_ITEM
  } casos[] = {
      {{{"SAL-25", 0.57, 0.256}}, 501, "2,226563 2,226563"},
      {{{"SAL-25", 1.13, 1.28}}, 501, ",882813 ,882813"},
      {{{"SAL-25", 1.14, 0.512}}, 501, "2,226563 2,226563"},
      {{{"SAL-25", 2.01, 0.768}}, 501, "2,617188 2,617188"},
      {{{"SAL-25", 4.35, 6.4}}, 501, ",679688 ,679688"},
      {{{"LUVA-M", 0.57, 3.2}, {"LUVA-G", 1.14, 3.2}}, 502, ",267188 ,267188"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.esperado);
    liberaChaveDosLancados();
    prepara(kNFe, 0);
    form->RxMTitulos.emptyTable();
    for (const auto& [codigo, valor, quantidade] : c.linhas) {
      altera(form->RxMemoryData, "ProdutoDe", QString::fromLatin1(codigo), "ProdutoValor", valor);
      altera(form->RxMemoryData, "ProdutoDe", QString::fromLatin1(codigo), "ProdutoQtde", quantidade);
      altera(form->RxMemoryData, "ProdutoDe", QString::fromLatin1(codigo), "QuantidadeConvertida", quantidade);
    }
    grava({kSucesso});
    ASSERT_GT(form->SequencialNotaEntrada, 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT VALOR_UNITARIO || ' ' || VALOR_UNITARIO_ITEM FROM ZORDA_MAT.ITEM_ENTRADA"
                                    " WHERE CODIGO_MATERIAL = %1 AND SEQUENCIAL_NOTA_ENTRADA = %2")
                         .arg(c.material)
                         .arg(QString::number(form->SequencialNotaEntrada, 'g', 15))),
              QString::fromLatin1(c.esperado));
  }
}

TEST_F(Geracao1, TitlesAreComparedWithTheDocumentTotal) {
  struct Caso {
    const char* nome;
    double segundo;  // the second title's value; the first is 60.00
    bool aceito;
  };
  for (const Caso& c : {Caso{"the items' 90.00 plus IPI", 50.00, true}, Caso{"one cent short", 49.99, false},
                        Caso{"only the items' value", 30.00, false}}) {
    SCOPED_TRACE(c.nome);
    liberaChaveDosLancados();
    prepara(kNFe, 0);
    altera(form->RxMTitulos, "NumeroDuplicata", QStringLiteral("2011-2"), "Valor", c.segundo);
    const QString antes = escrito();
    if (c.aceito) {
      grava({kSucesso});
      EXPECT_GT(form->SequencialNotaEntrada, 0);
    } else {
      grava({QStringLiteral("Valor dos Títulos não confere com os itens da nota.")}, true);
      EXPECT_EQ(escrito(), antes);
    }
  }
}

TEST_F(Geracao1, QuantitiesAreCheckedByTheCategory) {
  struct Caso {
    int complemento;
    QVariant quantidade;
    bool aceito;
  };
  for (const Caso& c : {Caso{0, 0.0, false}, Caso{1, 0.0, true}, Caso{0, QVariant(), false}, Caso{1, QVariant(), false}}) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.complemento).arg(c.quantidade.toString()).toStdString());
    liberaChaveDosLancados();
    const QString notas = scalar("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA");
    exec(QStringLiteral("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET NOTA_COMPLEMENTO = %1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1")
             .arg(c.complemento));
    prepara(kNFe, 0);
    altera(form->RxMemoryData, "ProdutoPara", QStringLiteral("501"), "QuantidadeConvertida", c.quantidade);
    if (c.aceito) {
      grava({kSucesso});
      // No quantity: the three quantities 0 and the unit value is the item's value.
      EXPECT_EQ(scalar(QStringLiteral("SELECT QUANTIDADE || ' ' || QUANTIDADE_UND || ' ' || QUANTIDADE_CONVERSAO || ' ' || VALOR_UNITARIO"
                                      " FROM ZORDA_MAT.ITEM_ENTRADA WHERE CODIGO_MATERIAL = 501 AND SEQUENCIAL_NOTA_ENTRADA = %1")
                           .arg(form->SequencialNotaEntrada, 0, 'f', 0)),
                "0 0 0 60");
    } else {
      grava({kSemQuantidade}, true);
      EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA"), notas);
      EXPECT_FALSE(host.inTransaction());
    }
  }
}

// The dates and the category are checked before anything is written, in this order, each with its
// message.
TEST_F(Geracao1, EntryChecksStopBeforeAnyWrite) {
  const QDate hoje = QDate::currentDate();
  const struct {
    std::function<void(Form&)> altera;
    const char* mensagem;
  } casos[] = {
      {[](Form& f) { f.edt_DataVazia = true; }, "Operação não realizada! Data Entrada deve ser informada"},
      {[&](Form& f) { f.edt_Data->setDate(hoje.addDays(1)); },
       "Operação não realizada! Data Entrada não pode ser superior a data atual."},
      {[&](Form& f) {
         f.edt_Data->setDate(hoje.addDays(1));
         f.edt_DataEmi->setDate(hoje.addDays(1));
         f.edt_DataVazia = true;
       },
       "Operação não realizada! Data Entrada deve ser informada"},
      {[&](Form& f) {
         f.edt_DataEmi->setDate(hoje.addDays(1));
         f.edt_DataEmi->OnChange(f.edt_DataEmi);
       },
       "Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada."},
      {[](Form& f) { f.edt_CategoriaEntrada->setText(QStringLiteral("0")); },
       "Operação não realizada! Categoria de Entrada deve ser informada."},
  };
  const QString antes = escrito();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mensagem);
    prepara(kNFe, 0);
    c.altera(*form);
    grava({QString::fromUtf8(c.mensagem)}, true);
    EXPECT_EQ(escrito(), antes);
    EXPECT_FALSE(host.inTransaction());
  }
}

TEST_F(Geracao1, TheCategoryTypedLastIsPostedAndLearned) {
  prepara(kNFe, 0);
  form->edt_CategoriaEntrada->setText(QStringLiteral("2"));
  form->edt_CategoriaEntradaExit();
  grava({kSucesso});
  EXPECT_EQ(scalar("SELECT SEQUENCIAL_CATEGORIA_ENTRADA FROM ZORDA_MAT.NOTA_ENTRADA"), "2");
  EXPECT_EQ(scalar("SELECT LISTAGG(CODIGO_ST_PIS_COFINS_DE || '>' || CODIGO_ST_PIS_COFINS_PARA, ' ')"
                   " WITHIN GROUP (ORDER BY CODIGO_ST_PIS_COFINS_DE) FROM ZORDA_MAT.DEPARA_ST_PIS_COFINS"
                   " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 2"),
            "01>50 06>70");
}

TEST_F(Geracao1, AnInactiveTitleSupplierRollsEverythingBack) {
  prepara(kNFe, 0);
  exec("UPDATE ZORDA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 930");
  altera(form->RxMTitulos, "NumeroDuplicata", QStringLiteral("2011-2"), "Fornecedor", 30.0);
  const QString antes = escrito();
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError, kInativo);
    EXPECT_ANY_THROW(form->B_GravaClick(form->B_Grava));
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(escrito(), antes);
  EXPECT_FALSE(host.inTransaction());
  EXPECT_EQ(form->SequencialNotaEntrada, 0);
  EXPECT_TRUE(custos.isEmpty());
  EXPECT_FALSE(chaveLimpa);
  // The form keeps its rows and posts once the title is mended.
  altera(form->RxMTitulos, "NumeroDuplicata", QStringLiteral("2011-2"), "Fornecedor", 10.0);
  grava({kSucesso});
  EXPECT_GT(form->SequencialNotaEntrada, 0);
}

// An approved title is approved with the session's replication mode switched on around the update
// only, also when the update fails.
TEST_F(Geracao1, AnApprovedTitleLeavesTheReplicationModeOff) {
  for (const bool recusa : {true, false}) {
    SCOPED_TRACE(recusa ? "approval refused" : "approval accepted");
    liberaChaveDosLancados();
    if (recusa)
      exec("ALTER TABLE ZORDA_FIN.TITULO_PAGAR ADD CONSTRAINT CK_TESTE_APROVACAO CHECK (SITUACAO_APROVACAO <> 'A')");
    prepara(kNFe, 0);
    altera(form->RxMTitulos, "NumeroDuplicata", QStringLiteral("2011-2"), "Aprovado", 1);
    const QString antes = escrito();
    if (recusa) {
      EXPECT_ANY_THROW(form->B_GravaClick(form->B_Grava));
      EXPECT_EQ(escrito(), antes);
      EXPECT_FALSE(host.inTransaction());
      exec("ALTER TABLE ZORDA_FIN.TITULO_PAGAR DROP CONSTRAINT CK_TESTE_APROVACAO");
    } else {
      grava({kSucesso});
      EXPECT_EQ(scalar("SELECT LISTAGG(NUMERO_TITULO || '=' || NVL(SITUACAO_APROVACAO, '-'), ' ')"
                       " WITHIN GROUP (ORDER BY NUMERO_TITULO) FROM ZORDA_FIN.TITULO_PAGAR"),
                "2011-1=- 2011-2=A");
    }
    EXPECT_EQ(scalar("SELECT ZORDA.PKG_RPL.IS_REPLICATION_MODE FROM DUAL"), "0");
  }
}

TEST_F(Geracao1, AnInactiveSenderIsRefusedBeforeAnythingIsWritten) {
  prepara(kNFe, 0);
  exec("UPDATE ZORDA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 910");
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtError, kInativo);
  EXPECT_ANY_THROW(form->B_GravaClick(form->B_Grava));
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA"), "0");
}

TEST_F(Geracao1, NoCreditTakenRunsNoUnitCostPass) {
  exec("UPDATE ZORDA_MAT.DEPARA_SITUACAO_TRIBUTARIA SET CODIGO_ST_PARA = '090'");
  exec("UPDATE ZORDA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI SET CODIGO_SITUACAO_IPI_PARA = '049'");
  exec("UPDATE ZORDA_MAT.DEPARA_ST_PIS_COFINS SET CODIGO_ST_PIS_COFINS_PARA = '70'");
  prepara(kNFe, 0);
  grava({kSucesso});
  EXPECT_GT(form->SequencialNotaEntrada, 0);
  EXPECT_TRUE(custos.isEmpty());
  // A PIS/COFINS situation without credit stores neither rates nor the document's PIS and COFINS values.
  EXPECT_EQ(item(502, "CREDITA_PIS || ' ' || CREDITA_COFINS || ' ' || ALIQUOTA_PIS || ' ' || ALIQUOTA_COFINS || ' ' ||"
                      " VALOR_PIS_NFE || ' ' || VALOR_COFINS_NFE"),
            "0 0 0 0 0 0");
}

TEST_F(Geracao1, ADirectApplicationItemWithoutOrdersPostsWithoutCostLines) {
  exec("UPDATE ZORDA_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 501");
  prepara(kNFe, 0);
  EXPECT_EQ(grade({"ProdutoPara", "AplicacaoDireta", "CodigoAlmoxarifado"}), "501,1,3 502,0,3 502,0,3");
  grava({kSucesso, QStringLiteral("No documento importado existem itens de aplicação direta.\rAntes de fechar esta nota de entrada "
                                  "deverá ser informado a distribuição de custos do item.")});
  EXPECT_EQ(item(501, "APLICACAO_DIRETA"), "1");
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"), "0");
}

// Order 2011/15 holds material 501 twice, 1.00 on commitment 4100 and 2 399.00 on 4200: the item's
// 60.00 splits into 60 / 2 400 = 0.025 and 60 x 2 399 / 2 400 = 59.975, each share to the cent with
// its half going to the even cent (in cents below).
TEST_F(Geracao1, ADirectApplicationItemSharesItsValueByTheListedOrders) {
  exec("UPDATE ZORDA_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 501");
  exec("INSERT INTO ZORDA_MAT.ORDEM_COMPRA (ID_ORDEM_COMPRA, ANO, NUMERO) VALUES (40, 2011, 15)");
  exec("INSERT INTO ZORDA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ID_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,"
       " CODIGO_MATERIAL, QUANTIDADE, VALOR_TOTAL) VALUES (1, 40, 2011, 15, 501, 1, 1)");
  exec("INSERT INTO ZORDA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ID_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,"
       " CODIGO_MATERIAL, QUANTIDADE, VALOR_TOTAL) VALUES (2, 40, 2011, 15, 501, 2399, 2399)");
  exec("INSERT INTO ZORDA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, CODIGO_EMPENHO) VALUES (1, 1, 4100)");
  exec("INSERT INTO ZORDA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, CODIGO_EMPENHO) VALUES (2, 2, 4200)");
  prepara(kNFe, 0);
  form->Memo_OrdemCompra->setLines({QStringLiteral("2011/15")});
  form->AtualizaItensCompra();
  grava({kSucesso, QStringLiteral("No documento importado existem itens de aplicação direta.\rAntes de fechar esta nota de entrada "
                                  "deverá ser informado a distribuição de custos do item.")});
  EXPECT_EQ(scalar("SELECT LISTAGG(CODIGO_MATERIAL || ',' || CODIGO_EMPENHO || ',' || VALOR * 100, ' ')"
                   " WITHIN GROUP (ORDER BY CODIGO_EMPENHO) FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"),
            "501,4100,2 501,4200,5998");
}

// The order lookup's purchase-process column as its grid shows it: the registered process as year and
// number cut to twelve characters, empty for an order without a process or whose process is not
// registered.
TEST_F(Geracao1, TheOrderLookupShowsEachOrdersPurchaseProcess) {
  exec("INSERT INTO ZORDA_MAT.PROCESSO_COMPRA (ANO_PROCESSO, NUMERO_PROCESSO) VALUES (2011, 7)");
  exec("INSERT INTO ZORDA_MAT.PROCESSO_COMPRA (ANO_PROCESSO, NUMERO_PROCESSO) VALUES (2011, 1234567890)");
  const char* ordens[] = {"(1, 2011, 15, 2011, 7)", "(2, 2011, 16, NULL, NULL)", "(3, 2011, 17, 2011, 9)",
                          "(4, 2011, 18, 2011, 1234567890)"};
  for (const char* o : ordens) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ORDEM_COMPRA (ID_ORDEM_COMPRA, ANO, NUMERO, ANO_PROCESSO, NUMERO_PROCESSO)"
                        " VALUES %1").arg(QLatin1String(o)));
  }
  exec("UPDATE ZORDA_MAT.ORDEM_COMPRA SET NUMERO_ORDEM = 'OC-' || NUMERO, ENVIADA = 1, APROVADO = 'S', CODIGO_EMPRESA = 1,"
       " CODIGO_FORNECEDOR = 10, DATA_EMISSAO = DATE '2011-06-20', PREVISAO_ENTREGA = DATE '2011-06-25', VALOR_TOTAL = 100");
  exec("INSERT INTO ZORDA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ID_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL,"
       " QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, APROVADO)"
       " SELECT ID_ORDEM_COMPRA, ID_ORDEM_COMPRA, ANO, NUMERO, 501, 10, 0, 10, 100, 1 FROM ZORDA_MAT.ORDEM_COMPRA");
  prepara(kNFe, 0);
  QStringList linhas;
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_PesquisaGlobal"), [&linhas](zorda::ui::TForm& f) {
    auto& p = dynamic_cast<zorda::framework::TF_PesquisaGlobal&>(f);
    const int ordem = p.DBGrid1->columnOfField(QStringLiteral("Ordem Compra"));
    const int processo = p.DBGrid1->columnOfField(QStringLiteral("Processo Compra"));
    for (int r = 0; r < p.DBGrid1->rowCount(); ++r)
      linhas << p.DBGrid1->rowText(r, ordem) + QLatin1Char('|') + p.DBGrid1->rowText(r, processo);
    p.B_Cancela->Click();
  });
  form->B_OrdemCompra->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(linhas, (QStringList{"2011/15|2011/7", "2011/16|", "2011/17|", "2011/18|2011/1234567"}));
  EXPECT_TRUE(form->Memo_OrdemCompra->Lines().isEmpty());
}

// An order chosen through the lookup: the memo takes it, the current row's material reacts while the
// order list read by its statements is still the one before the choice, and only then the tab
// "Itens Compra" lists the chosen order's items. The purchase request of order 2011/15 (direct
// application, warehouse 4) therefore reaches the row at its material's next reaction, not at the
// choice itself.
TEST_F(Geracao1, AChosenOrderReachesTheRowAfterItsItemsAreListed) {
  exec("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (4, 'Obras', 1)");
  exec("INSERT INTO ZORDA_MAT.ORDEM_COMPRA (ID_ORDEM_COMPRA, ANO, NUMERO, NUMERO_ORDEM, ENVIADA, APROVADO, CODIGO_EMPRESA,"
       " CODIGO_FORNECEDOR, DATA_EMISSAO, PREVISAO_ENTREGA, VALOR_TOTAL)"
       " VALUES (40, 2011, 15, 'OC-15', 1, 'S', 1, 10, DATE '2011-06-20', DATE '2011-06-25', 100)");
  exec("INSERT INTO ZORDA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ID_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL,"
       " QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, APROVADO) VALUES (1, 40, 2011, 15, 501, 10, 0, 10, 100, 1)");
  exec("INSERT INTO ZORDA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, TIPO, CODIGO_ALMOXARIFADO)"
       " VALUES (1, 1, 2, 4)");
  prepara(kNFe, 0);
  auto& t = form->RxMemoryData;
  t.first();
  ASSERT_EQ(t.fieldByName(QStringLiteral("ProdutoPara")).asString(), "501");
  const auto linha = [&t] {
    return t.fieldByName(QStringLiteral("AplicacaoDireta")).asString() + QLatin1Char(',') +
           t.fieldByName(QStringLiteral("CodigoAlmoxarifado")).asString();
  };
  ASSERT_EQ(linha(), "0,3");
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_PesquisaGlobal"), [](zorda::ui::TForm& f) {
    auto& p = dynamic_cast<zorda::framework::TF_PesquisaGlobal&>(f);
    ASSERT_EQ(p.DBGrid1->rowCount(), 1);
    p.B_OK->Click();
  });
  form->B_OrdemCompra->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(form->Memo_OrdemCompra->Lines(), QStringList{QStringLiteral("2011/15")});
  t.first();
  EXPECT_EQ(linha(), "0,3");
  ASSERT_TRUE(form->qryItensCompra.isActive());
  EXPECT_EQ(form->qryItensCompra.recordCount(), 1);
  EXPECT_EQ(form->qryItensCompra.fieldByName(QStringLiteral("Ordem")).asString(), "2011/15");
  // The material typed again reacts to the order now listed.
  t.edit();
  t.fieldByName(QStringLiteral("ProdutoPara")).clear();
  t.fieldByName(QStringLiteral("ProdutoPara")).setAsString(QStringLiteral("501"));
  t.first();
  EXPECT_EQ(linha(), "1,4");
}

// Orders carry a document number of their own (order 2011/5041 is "OC-5041"), as the registered ones
// do. The order the user chooses in the lookup is listed as its year and number: its items show on
// "Itens Compra", the material lookup offers them under the order, the material chosen there takes the
// purchase request's direct application and warehouse 4, and the posting shares the item's value by
// the request's commitment and delivers the order.
TEST_F(Geracao1, AnOrderWithItsOwnDocumentNumberIsFollowedFromTheLookupToThePosting) {
  exec("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (4, 'Obras', 1)");
  exec("INSERT INTO ZORDA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL) VALUES (4, 501)");
  exec("INSERT INTO ZORDA_MAT.ORDEM_COMPRA (ID_ORDEM_COMPRA, ANO, NUMERO, NUMERO_ORDEM, ENVIADA, APROVADO, CODIGO_EMPRESA,"
       " CODIGO_FORNECEDOR, DATA_EMISSAO, PREVISAO_ENTREGA, VALOR_TOTAL, DIRETA)"
       " VALUES (5041, 2011, 5041, 'OC-5041', 1, 'S', 1, 10, DATE '2011-06-20', DATE '2011-06-25', 1000, 0)");
  exec("INSERT INTO ZORDA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ID_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL,"
       " QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, APROVADO) VALUES (1, 5041, 2011, 5041, 501, 2000, 0, 0.5, 1000, 1)");
  exec("INSERT INTO ZORDA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, TIPO, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO)"
       " VALUES (1, 1, 2, 4, 4100)");
  prepara(kNFe, 0);
  ScriptedMessages msgs;
  QStringList oferecidas;
  msgs.expectModal(QStringLiteral("TF_PesquisaGlobal"), escolheOrdem(oferecidas));
  form->B_OrdemCompra->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(oferecidas, QStringList{QStringLiteral("2011/5041|OC-5041")});
  EXPECT_EQ(form->Memo_OrdemCompra->Lines(), QStringList{QStringLiteral("2011/5041")});
  // "Itens Compra" as its grid shows it.
  EXPECT_EQ(linhasMostradas(form->grdItensCompra), QStringList{QStringLiteral("2011/5041|501|Sal grosso|2.000,00|KG|0,50|1.000,00")});

  // F3 on the first row's material: the order's material comes first, under its order.
  auto* g = form->cxGrid1DBBandedTableView1;
  zorda::framework::F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
  QStringList materiais;
  msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&materiais](zorda::ui::TForm&) {
    auto& q = zorda::framework::F_PesquisaGlobal5->Query;
    for (q.first(); !q.eof(); q.next()) materiais << q.field(0).asString() + QLatin1Char('|') + q.field(1).asString();
    q.first();
    zorda::framework::F_PesquisaGlobal5->B_OK->Click();
  });
  g->pressCellKey(0, g->columnOfField(QStringLiteral("ProdutoPara")), zorda::ui::VK_F3);
  EXPECT_EQ(msgs.verify(), QString());
  auto* pesquisa = zorda::framework::F_PesquisaGlobal5.get();
  zorda::framework::F_PesquisaGlobal5 = nullptr;
  pesquisa->Free();
  ASSERT_FALSE(materiais.isEmpty());
  EXPECT_EQ(materiais.first(), "501|2011/5041");
  EXPECT_EQ(grade({"ProdutoPara", "AplicacaoDireta", "CodigoAlmoxarifado"}), "501,1,4 502,0,3 502,0,3");

  grava({kSucesso, QStringLiteral("No documento importado existem itens de aplicação direta.\rAntes de fechar esta nota de entrada "
                                  "deverá ser informado a distribuição de custos do item.")});
  EXPECT_EQ(item(501, "APLICACAO_DIRETA || ',' || CODIGO_ALMOXARIFADO"), "1,4");
  EXPECT_EQ(scalar("SELECT LISTAGG(CODIGO_MATERIAL || ',' || CODIGO_ALMOXARIFADO || ',' || CODIGO_EMPENHO || ',' || VALOR, ' ')"
                   " WITHIN GROUP (ORDER BY CODIGO_EMPENHO) FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"),
            "501,4,4100,60");
  EXPECT_EQ(scalar("SELECT LISTAGG(ID_ORDEM_COMPRA, ' ') WITHIN GROUP (ORDER BY ID_ORDEM_COMPRA) FROM ZORDA_MAT.ORDEM_COMPRA_ENTREGUE"
                   " WHERE SEQUENCIAL_NOTA_ENTRADA = " + QString::number(form->SequencialNotaEntrada, 'f', 0)),
            "5041");
  EXPECT_EQ(scalar("SELECT QUANTIDADE_RECEBIDA FROM ZORDA_MAT.ITEM_COMPRA WHERE ID_ITEM_COMPRA = 1"), "50");
}

// The hidden first toolbar button previews today's import divergences of the source dialog's company.
TEST_F(Geracao1, TheDivergenceReportIsTheCompanysOfToday) {
  exec("INSERT INTO ZORDA_MAT.DIVERGENCIAS_SEFAZ (CODIGO_RETORNO, DESCRICAO) VALUES ('539', 'Duplicidade de NF-e')");
  exec("INSERT INTO ZORDA_MAT.DIVERGENCIA_XML (ID_DIVERGENCIA_XML, CODIGO_EMPRESA, DATA_IMPORTACAO, USUARIO, CODIGO_RETORNO, CHAVE_NFE)"
       " VALUES (1, 1, SYSDATE, 'ANA', '539', '52110658147036000182550010000020111000201114')");
  exec("INSERT INTO ZORDA_MAT.DIVERGENCIA_XML (ID_DIVERGENCIA_XML, CODIGO_EMPRESA, DATA_IMPORTACAO, USUARIO, CODIGO_RETORNO, CHAVE_NFE)"
       " VALUES (2, 1, SYSDATE - 3, 'BETO', '539', '52110658147036000182550010000020991000209904')");
  prepara(kNFe, 0);
  EXPECT_FALSE(form->B_Novo->isVisibleTo(form));
  zorda::printing::ScriptedPrintDialogs dialogs;
  form->B_NovoClick(form->B_Novo);
  ASSERT_EQ(dialogs.reportPreviews.size(), 1);
  const QString pagina = dialogs.reportPreviews.first()->pages.front().texts().join(QLatin1Char('|'));
  for (const char* t : {"RELATÓRIO DE DIVERGENCIAS DA IMPORTAÇÃO DO XML DA NFe - ENTRADA", "ANA", "Duplicidade de NF-e",
                        "52110658147036000182550010000020111000201114"})
    EXPECT_TRUE(pagina.contains(QString::fromUtf8(t))) << t;
  EXPECT_FALSE(pagina.contains(QStringLiteral("BETO")));
}

TEST_F(Geracao1, SuppliersSharingTheEmittersCnpjAreAllRead) {
  // The second supplier with the emitter's CNPJ holds the salt's link too.
  exec("UPDATE ZORDA_MAT.MATERIAL_FORNECEDOR SET CODIGO_FORNECEDOR = 11 WHERE CODIGO_MATERIAL_FORNECEDOR = 'SAL-25'");
  prepara(kNFe, 0);
  EXPECT_EQ(grade({"ProdutoDe", "ProdutoPara"}), "SAL-25,501 LUVA-M,502 LUVA-G,502");
  grava({kSucesso});
  EXPECT_GT(form->SequencialNotaEntrada, 0);
}

// A freight line is learned once per posting: a later CT-e of the same run teaches its own.
TEST_F(Geracao1, EachPostingLearnsItsFreightLine) {
  exec("DELETE FROM ZORDA_MAT.PARAMETRO_IMPORT_XML_CTE");
  QByteArray segundo = fixture(kCTe);
  segundo.replace("FRETE PESO", "FRETE VALOR");
  for (const QByteArray& xml : {fixture(kCTe), segundo}) {
    liberaChaveDosLancados();
    prepara(kCTe, 1, "1", xml);
    auto& t = form->RxMemoryData;
    ScriptedMessages nada;  // the edits show nothing
    // The grid is kept in material order: each row given its material moves, so the next row without
    // one is searched from the start.
    for (int vez = 0; vez < 3; ++vez) {
      for (t.first(); !t.eof() && !t.fieldByName(QStringLiteral("ProdutoPara")).asString().isEmpty(); t.next()) {
      }
      ASSERT_FALSE(t.eof());
      t.edit();
      t.fieldByName(QStringLiteral("ProdutoPara")).setAsString(QStringLiteral("590"));
      if (t.state() == zorda::data::DataSetState::Browse) t.edit();
      t.fieldByName(QStringLiteral("CofinsPara")).setAsString(QStringLiteral("70"));
      t.fieldByName(QStringLiteral("FatorConversao")).setAsFloat(1);
      if (t.state() != zorda::data::DataSetState::Browse) t.post();
    }
    EXPECT_EQ(nada.verify(), QString());
    grava({kSucesso});
    EXPECT_GT(form->SequencialNotaEntrada, 0);
  }
  EXPECT_EQ(scalar("SELECT LISTAGG(MATERIAL_DESCRICAO_DE || '=' || CODIGO_MATERIAL, ' ') WITHIN GROUP (ORDER BY MATERIAL_DESCRICAO_DE)"
                   " FROM ZORDA_MAT.PARAMETRO_IMPORT_XML_CTE"),
            "FRETE PESO=590 FRETE VALOR=590");
}

TEST_F(Geracao1, TheMultiCTeDriverPostsACTe104) {
  parametroCte(102, "PEDAGIO", 591, "090", 0);
  parametroCte(103, "GRIS", 591, "090", 0);
  DocumentoParaImportar doc;
  doc.Xml = fixture(kCTe);
  doc.Chave = doc.Origem = QStringLiteral("52110633669912000100570010000004151000415001");
  doc.CodigoEmpresa = 1;
  doc.DataEmissao = QDate(2011, 6, 28);
  ScriptedMessages script;
  script.expectMessage(kSucesso);
  const double nota = ImportaMultiCTeGeracao1(&app, doc, 1);
  EXPECT_EQ(script.verify(), QString());
  ASSERT_GT(nota, 0);
  EXPECT_EQ(scalar("SELECT ESPECIE || ' ' || CODIGO_FORNECEDOR || ' ' || VALOR_TOTAL || ' ' || VALOR_SERVICO || ' ' || TIPO_FRETE || ' ' ||"
                   " TO_CHAR(DATA_ENTRADA, 'YYYY-MM-DD') FROM ZORDA_MAT.NOTA_ENTRADA"),
            "CTe 30 165 165 C 2011-06-28");
  // PEDAGIO and GRIS share their material: one item of 15.00.
  EXPECT_EQ(scalar("SELECT LISTAGG(CODIGO_MATERIAL || '=' || VALOR_TOTAL, ' ') WITHIN GROUP (ORDER BY CODIGO_MATERIAL)"
                   " FROM ZORDA_MAT.ITEM_ENTRADA"),
            "590=150 591=15");
  EXPECT_EQ(scalar("SELECT LISTAGG(NUMERO_TITULO || '=' || VALOR, ' ') WITHIN GROUP (ORDER BY NUMERO_TITULO) FROM ZORDA_FIN.TITULO_PAGAR"),
            "415-1=165");
  EXPECT_FALSE(F_Nota_Entrada_DE_PARA_Produtos);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
