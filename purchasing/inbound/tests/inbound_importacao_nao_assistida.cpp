// A supplier's document imported unattended under the automatic tax rules and closed by the header:
// the taxes its items credit are stored with their values, so the item checks of the close's
// unit-cost pass raise nothing and the invoice closes "F".
#include "inboundtest.h"

#include <QApplication>
#include <QMetaType>

#include <functional>

#include "purchasing/xmlimport/EntregaNotaImportada.h"
#include "purchasing/xmlimport/ImportacaoDocumentoXml.h"

namespace xml = zorda::purchasing::xmlimport;

namespace {

QString digitos(qint64 n, int largura) { return QStringLiteral("%1").arg(n, largura, 10, QLatin1Char('0')); }

// An access key with its modulo-11 check digit.
QString chaveAcesso(const QString& prefixo, int numero) {
  QString k = prefixo + digitos(numero, 9) + QLatin1Char('1') + digitos(numero, 8);
  int soma = 0, peso = 2;
  for (qsizetype i = k.size() - 1; i >= 0; --i) {
    soma += k.at(i).digitValue() * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return k + QString::number(resto < 2 ? 0 : 11 - resto);
}

const QString kNfeCarregada = QStringLiteral("52261258147036000182550010000123451482135774");

const QString kCnpjCampoLimpo = QStringLiteral("58147036000182");

// An NF-e of two items of 10.00 with ICMS 17 % (1.70 each) and PIS/COFINS, from the supplier of `cnpj`.
QByteArray nfe(int numero, const QString& cnpj = kCnpjCampoLimpo) {
  QString itens;
  for (int i = 1; i <= 2; ++i)
    itens += QStringLiteral(
                 "<det nItem=\"%1\"><prod><cProd>P%1</cProd><cEAN>SEM GTIN</cEAN><xProd>Insumo %1</xProd><NCM>25010019</NCM>"
                 "<CFOP>5102</CFOP><uCom>UN</uCom><qCom>2.0000</qCom><vUnCom>5.00</vUnCom><vProd>10.00</vProd>"
                 "<indTot>1</indTot></prod><imposto>"
                 "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>10.00</vBC><pICMS>17.00</pICMS><vICMS>1.70</vICMS>"
                 "</ICMS00></ICMS><IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>10.00</vBC><pIPI>0.00</pIPI><vIPI>0.00</vIPI>"
                 "</IPITrib></IPI><PIS><PISAliq><CST>01</CST><vBC>10.00</vBC><pPIS>1.65</pPIS><vPIS>0.17</vPIS></PISAliq></PIS>"
                 "<COFINS><COFINSAliq><CST>01</CST><vBC>10.00</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>0.76</vCOFINS></COFINSAliq>"
                 "</COFINS></imposto></det>")
                 .arg(i);
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
             "<NFe><infNFe Id=\"NFe%1\" versao=\"4.00\"><ide><cUF>52</cUF><natOp>Venda</natOp><mod>55</mod><serie>1</serie>"
             "<nNF>%2</nNF><dhEmi>2026-12-14T09:30:00-03:00</dhEmi><tpNF>1</tpNF></ide>"
             "<emit><CNPJ>%4</CNPJ><xNome>Distribuidora Campo Limpo Ltda</xNome><enderEmit><UF>GO</UF></enderEmit></emit>"
             "<dest><CNPJ>11222333000181</CNPJ><xNome>Frigorifico Vale Verde</xNome><enderDest><UF>GO</UF></enderDest></dest>%3"
             "<total><ICMSTot><vBC>20.00</vBC><vICMS>3.40</vICMS><vST>0.00</vST><vProd>20.00</vProd><vFrete>0.00</vFrete>"
             "<vDesc>0.00</vDesc><vIPI>0.00</vIPI><vOutro>0.00</vOutro><vNF>20.00</vNF></ICMSTot></total>"
             "<transp><modFrete>0</modFrete></transp>"
             "<cobr><fat><nFat>%2</nFat><vOrig>20.00</vOrig><vLiq>20.00</vLiq></fat>"
             "<dup><nDup>001</nDup><dVenc>2027-01-13</dVenc><vDup>20.00</vDup></dup></cobr></infNFe></NFe></nfeProc>")
      .arg(chaveAcesso(QStringLiteral("522612") + cnpj + QStringLiteral("55001"), numero))
      .arg(numero)
      .arg(itens, cnpj)
      .toUtf8();
}

// A CT-e of 250.00 (ICMS 12 %) carrying one closed invoice; PIS and COFINS it does not carry.
QByteArray cte(int numero) {
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?><cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\">"
             "<CTe><infCte Id=\"CTe%1\" versao=\"4.00\"><ide><cUF>52</cUF><CFOP>5353</CFOP><mod>57</mod><serie>1</serie>"
             "<nCT>%2</nCT><dhEmi>2026-12-15T14:00:00-03:00</dhEmi><cMunIni>5208707</cMunIni><UFIni>GO</UFIni>"
             "<cMunFim>5201405</cMunFim><UFFim>GO</UFFim></ide>"
             "<emit><CNPJ>33669912000100</CNPJ><xNome>Transportes Serra Azul Ltda</xNome><enderEmit><UF>GO</UF></enderEmit></emit>"
             "<dest><CNPJ>11222333000181</CNPJ><xNome>Frigorifico Vale Verde</xNome></dest>"
             "<vPrest><vTPrest>250.00</vTPrest><vRec>250.00</vRec><Comp><xNome>FRETE PESO</xNome><vComp>250.00</vComp></Comp></vPrest>"
             "<imp><ICMS><ICMS00><CST>00</CST><vBC>250.00</vBC><pICMS>12.00</pICMS><vICMS>30.00</vICMS></ICMS00></ICMS></imp>"
             "<infCTeNorm><infDoc><infNFe><chave>%3</chave></infNFe></infDoc>"
             "<cobr><fat><nFat>%2</nFat><vOrig>250.00</vOrig><vLiq>250.00</vLiq></fat></cobr></infCTeNorm>"
             "</infCte></CTe></cteProc>")
      .arg(chaveAcesso(QStringLiteral("5226123366991200010057001"), numero))
      .arg(numero)
      .arg(kNfeCarregada)
      .toUtf8();
}

class ImportacaoNaoAssistida : public InboundTest {
 protected:
  void SetUp() override {
    InboundTest::SetUp();
    exec("UPDATE ZORDA.CONFIG_ZORDA SET INICIO_IMPOSTO_ENTRADA_AUTO = DATE '2026-01-01'");
    fornecedor(40, "Distribuidora Campo Limpo Ltda", "58147036000182", 1);
    fornecedor(30, "Transportes Serra Azul Ltda", "33669912000100", 1);
    exec("UPDATE ZORDA_VEN.ENTIDADE SET UF = 'GO'");
    exec("UPDATE ZORDA_MAT.FORNECEDOR SET UF = 'GO'");
    exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET ID_MODELO_DOCUMENTO_EFD = 55 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
    categoria(3, "Fretes sobre compras", {QStringLiteral("SERVICOS=1"), QStringLiteral("ID_MODELO_DOCUMENTO_EFD=57")});
    exec("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (1, 'Goiania', 'GO', 5208707)");
    exec("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (2, 'Aparecida', 'GO', 5201405)");
    exec("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('UN', 'Unidade')");
    exec("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (3, 'Central', 1)");
    for (int m : {1, 2, 590}) {
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO)"
                          " VALUES (%1, 'Material %1', 'UN', 3)").arg(m));
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL) VALUES (3, %1)").arg(m));
    }
    for (int m : {1, 2})
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR,"
                          " CODIGO_MATERIAL_FORNECEDOR, CODIGO_MATERIAL) VALUES (%1, 40, 'P%1', %1)").arg(m));
    exec("INSERT INTO ZORDA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA,"
         " MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, CST_IPI, CST_PIS_COFINS)"
         " VALUES (1, 3, 'FRETE', 590, 'UN', '000', '049', '50')");
    // Both categories: ICMS 000 at 17 %, IPI 049, PIS/COFINS 50 at 1.65 % and 7.6 %.
    for (int c : {1, 3}) {
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS, SEQUENCIAL_CATEGORIA_ENTRADA,"
                          " UF_ORIGEM, UF_DESTINO, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA)"
                          " VALUES (%1, %1, 'GO', 'GO', %2, '000', 17)").arg(c).arg(c == 1 ? 1102 : 1353));
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.PARAMETRO_IMP_ENT_IPI (ID_PARAMETRO_IMP_ENT_IPI, SEQUENCIAL_CATEGORIA_ENTRADA,"
                          " CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA) VALUES (%1, %1, '049', 0)").arg(c));
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.PARAMETRO_IMP_ENT_PISCOFINS (ID_PARAMETRO_IMP_ENT_PISCOFINS,"
                          " SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_PIS, ALIQUOTA_COFINS)"
                          " VALUES (%1, %1, '50', 1.65, 7.6)").arg(c));
    }
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA)"
         " VALUES ('000', 1, 0)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('049', 'E', 3)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, OPERACAO, CODIGO_TIPO_TRIBUTACAO,"
         " TRIBUTADO_ALIQUOTA_ZERO) VALUES ('50', 'E', 1, 0)");
    exec("INSERT INTO ZORDA_FIS.BASE_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES ('0', 'Sem crédito')");
    exec("INSERT INTO ZORDA_FIS.TIPO_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES ('0', 'Sem crédito')");
    for (int cfop : {1102, 1353}) {
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.BASE_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_BASE_CREDITO) VALUES (%1, '0')").arg(cfop));
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.TIPO_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_CREDITO) VALUES (%1, '0')").arg(cfop));
    }
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SITUACAO,"
                        " CHAVE_ACESSO_NFE) VALUES (900000, 1, 12345, 'F', '%1')").arg(kNfeCarregada));
    abreLista();
    xml::RegistraEntregaNotaImportada(
        xml::EntregaNotaImportada{[this](double nota, bool multi) { lista->fechaNotaImportada(nota, multi); }, {}});
  }
  void TearDown() override {
    xml::RegistraEntregaNotaImportada(std::nullopt);
    InboundTest::TearDown();
  }
  // The fixture again on a new database file, as a second workstation's plant would be set up: the
  // same rows, the same sequences.
  void novaPlanta(const QString& arquivo) {
    TearDown();
    dm->Free();
    zorda::framework::DataModule_Library = nullptr;
    host.close();
    scope.reset();
    databaseFile = arquivo;
    SetUp();
  }
  // Every row of every table of the system, each table's rows in order, as text. A moment (a date with
  // its time of day, SYSDATE's) reads as "agora": two plants are set up seconds apart.
  QString retrato() {
    QStringList tabelas;
    {
      zorda::data::Query q(&host);
      q.sql().setText(QStringLiteral("SELECT OWNER || '.' || TABLE_NAME FROM ALL_TABLES WHERE OWNER LIKE 'ZORDA%' ORDER BY 1"));
      for (q.open(); !q.eof(); q.next()) tabelas << q.field(0).asString();
    }
    QStringList out;
    for (const QString& tabela : tabelas) {
      zorda::data::Query q(&host);
      q.sql().setText(QStringLiteral("SELECT * FROM ") + tabela);
      QStringList linhas;
      for (q.open(); !q.eof(); q.next()) {
        QStringList valores;
        for (int i = 0; i < q.fieldCount(); ++i) {
          const QVariant v = q.field(i).value();
          const bool momento = v.metaType().id() == QMetaType::QDateTime && v.toDateTime().time() != QTime(0, 0);
          valores << (momento ? QStringLiteral("agora") : q.field(i).asString());
        }
        linhas << valores.join(QLatin1Char('|'));
      }
      linhas.sort();
      if (!linhas.isEmpty()) out << tabela + QLatin1Char('\n') + linhas.join(QLatin1Char('\n'));
    }
    return out.join(QLatin1Char('\n'));
  }
  // The document imported unattended; the invoice it became.
  QString importa(const QByteArray& bytes, bool ehCte) {
    const xml::ContaMultiCte conta{4100, 77, QStringLiteral("Fretes"), QStringLiteral("Compras")};
    const xml::DocumentoParaImportar documento{bytes, QString(), QString(), 1, QStringLiteral("GO"), QDate(), QDate()};
    const double nota = xml::ImportaDocumentoNaoAssistido(&app, documento, ehCte ? QStringLiteral("CTE") : QStringLiteral("NFE"),
                                                          ehCte ? 3 : 1, conta);
    return nota > 0 ? QString::number(nota, 'f', 0) : QString();
  }
};

TEST_F(ImportacaoNaoAssistida, NfeDeIcmsTributadoFechaComOValorDoImposto) {
  ScriptedMessages script;  // nothing may be shown
  const QString nota = importa(nfe(501), false);
  EXPECT_EQ(script.verify(), QString());
  ASSERT_FALSE(nota.isEmpty());
  EXPECT_EQ(coluna(nota.toInt(), "SITUACAO"), QStringLiteral("F"));
  // The rule's 17 % on each item's base of 10.00 (the session writes a decimal comma).
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(ICMS || '/' || BASE_CALCULO_ICMS || '/' || VALOR_ICMS_NFE || '/' || CREDITA_ICMS, ';')"
                                  " WITHIN GROUP (ORDER BY CODIGO_MATERIAL) FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1")
                       .arg(nota)),
            QStringLiteral("17/10/1,7/1;17/10/1,7/1"));
}

// Two lines of one document whose materials have different fiscal classifications: each line takes the
// rule of its own classification, however many lines of the other came before it.
TEST_F(ImportacaoNaoAssistida, CadaLinhaTomaARegraDaSuaClassificacaoFiscal) {
  exec("INSERT INTO ZORDA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_NCM) VALUES (8, '25010019')");
  exec("UPDATE ZORDA_MAT.MATERIAL SET ID_CLASSIFICACAO_FISCAL = 8 WHERE CODIGO_MATERIAL = 2");
  exec("INSERT INTO ZORDA_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS, SEQUENCIAL_CATEGORIA_ENTRADA, UF_ORIGEM,"
       " UF_DESTINO, ID_CLASSIFICACAO_FISCAL, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA)"
       " VALUES (11, 1, 'GO', 'GO', 8, 1102, '000', 12)");
  ScriptedMessages script;
  const QString nota = importa(nfe(503), false);
  EXPECT_EQ(script.verify(), QString());
  ASSERT_FALSE(nota.isEmpty());
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(CODIGO_MATERIAL || ':' || ICMS || '/' || VALOR_ICMS_NFE, ';')"
                                  " WITHIN GROUP (ORDER BY CODIGO_MATERIAL) FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1")
                       .arg(nota)),
            QStringLiteral("1:17/1,7;2:12/1,2"));
}

TEST_F(ImportacaoNaoAssistida, RegraComReducaoRecalculaABaseEOValorDoItem) {
  // The rule reduces the base by 40 %: the item's base is its goods less the reduction (10.00 → 6.00),
  // not the document's full base, and the value is the rule's 17 % of that base.
  exec("UPDATE ZORDA_FIS.PARAMETRO_IMP_ENT_ICMS SET ALIQUOTA_REDUCAO = 40 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  ScriptedMessages script;
  const QString nota = importa(nfe(502), false);
  EXPECT_EQ(script.verify(), QString());
  ASSERT_FALSE(nota.isEmpty());
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(ICMS || '/' || REDUCAO_ICMS || '/' || BASE_CALCULO_ICMS || '/' || VALOR_ICMS_NFE, ';')"
                                  " WITHIN GROUP (ORDER BY CODIGO_MATERIAL) FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1")
                       .arg(nota)),
            QStringLiteral("17/40/6/1,02;17/40/6/1,02"));
}

TEST_F(ImportacaoNaoAssistida, CteDePisCofinsCreditadoFechaComOsValoresSobreOTotal) {
  ScriptedMessages script;
  const QString nota = importa(cte(771), true);
  EXPECT_EQ(script.verify(), QString());
  ASSERT_FALSE(nota.isEmpty());
  EXPECT_EQ(coluna(nota.toInt(), "SITUACAO"), QStringLiteral("F"));
  // ICMS: the rule's 17 % on the document total; PIS and COFINS on the same total.
  EXPECT_EQ(scalar(QStringLiteral("SELECT VALOR_ICMS_NFE || '/' || BASE_CALCULO_PIS || '/' || ROUND(VALOR_PIS_NFE, 2) || '/' ||"
                                  " BASE_CALCULO_COFINS || '/' || ROUND(VALOR_COFINS_NFE, 2) FROM ZORDA_MAT.ITEM_ENTRADA"
                                  " WHERE SEQUENCIAL_NOTA_ENTRADA = %1").arg(nota)),
            QStringLiteral("42,5/250/4,13/250/19"));
}

// The header editor's close button stands for each new invoice: an import after one whose invoice the
// close left closed closes its own too (it used to reopen it, the button still reading "Reabrir").
TEST_F(ImportacaoNaoAssistida, UmDocumentoImportadoDepoisDeOutroFechadoTambemFecha) {
  ScriptedMessages script;
  const QString primeira = importa(nfe(621), false), segunda = importa(cte(622), true), terceira = importa(nfe(623), false);
  EXPECT_EQ(script.verify(), QString());
  ASSERT_FALSE(primeira.isEmpty() || segunda.isEmpty() || terceira.isEmpty());
  EXPECT_EQ(coluna(primeira.toInt(), "SITUACAO") + coluna(segunda.toInt(), "SITUACAO") + coluna(terceira.toInt(), "SITUACAO"),
            QStringLiteral("FFF"));
}

// One unattended run over NF-e and CT-e of two categories, with a sender that is not registered in the
// middle: each document gives, in every table, the rows it gives imported alone on a new form, and the
// one that fails says the same. What one document set on the run's form never reaches the next.
TEST_F(ImportacaoNaoAssistida, DocumentosDeUmaCorridaDaoAsLinhasDeCadaUmImportadoSozinho) {
  const struct {
    QByteArray xml;
    bool ehCte;
  } documentos[] = {{nfe(611), false},
                    {cte(612), true},
                    {nfe(613), false},
                    {nfe(614, QStringLiteral("11444777000161")), false},
                    {cte(615), true},
                    {nfe(616), false}};
  const xml::ContaMultiCte conta{4100, 77, QStringLiteral("Fretes"), QStringLiteral("Compras")};
  const auto importaTodos = [&](const std::function<double(const xml::DocumentoParaImportar&, bool)>& importa) {
    QStringList resultado;
    for (const auto& d : documentos) {
      const xml::DocumentoParaImportar documento{d.xml, QString(), QString(), 1, QStringLiteral("GO"), QDate(), QDate()};
      try {
        resultado << QString::number(importa(documento, d.ehCte), 'f', 0);
      } catch (const std::exception& e) {
        resultado << zorda::ui::exceptionText(e);
      }
    }
    return resultado.join(QLatin1Char('\n')) + QLatin1Char('\n') + retrato();
  };
  const auto especie = [](bool ehCte) { return ehCte ? QStringLiteral("CTE") : QStringLiteral("NFE"); };

  ScriptedMessages script;  // nothing may be shown
  const QString sozinhos = importaTodos([&](const xml::DocumentoParaImportar& documento, bool ehCte) {
    return xml::ImportaDocumentoNaoAssistido(&app, documento, especie(ehCte), ehCte ? 3 : 1, conta);
  });
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(NOTA_ENTRADA || ':' || SITUACAO, ' ') WITHIN GROUP (ORDER BY NOTA_ENTRADA)"
                                  " FROM ZORDA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA <> 900000")),
            QStringLiteral("611:F 612:F 613:F 615:F 616:F"));
  EXPECT_TRUE(sozinhos.contains(QStringLiteral("Entidade não cadastrada"))) << qPrintable(sozinhos.left(400));

  novaPlanta(QStringLiteral("corrida.db"));
  xml::ImportacaoNaoAssistida corrida(&app);
  const QString juntos = importaTodos([&](const xml::DocumentoParaImportar& documento, bool ehCte) {
    return corrida.importa(documento, especie(ehCte), ehCte ? 3 : 1, conta);
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(juntos, sozinhos);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
