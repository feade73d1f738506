// Speed of the generation-1 supplier-XML import (NF-e 2.00, CT-e 1.04), printed as a ratio against a
// baseline (not part of the tests). 1 000 documents, half NF-e 2.00 of 20 items and half CT-e 1.04 of
// three price components, each with its own number and key, go through the form's sequence as its
// drivers run it (ExecutaWS, FormShow, the dates, the category and its exit, "&Importar" up to the
// committed invoice); the baseline parses the same bytes with the reader of supplier documents and
// reads every element the form reads.
//   BM_ImportacaoGeracao1  the form's sequence over the 1 000 documents
//   BM_LeituraGeracao1     baseline: parsing and reading the same documents
// Aim: the import at most 30x the baseline.

#include "bench/program.h"
#include "bench/summary.h"
#include "database/database.h"
#include "framework/DataModule_Library.h"
#include "platform/data/connection.h"
#include "platform/data/connectionregistry.h"
#include "platform/ui/scripted.h"
#include "purchasing/xmlimport/DocumentoFornecedor.h"
#include "purchasing/xmlimport/LeituraImpostos.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace zorda::purchasing::xmlimport;

namespace {

using zorda::bench::printRatio;

// Must stay even for the NF-e and CT-e halves to be equal. The label of the summary line in main
// spells out 1 000 by hand, so it has to follow a change here.
constexpr int kDocumentos = 1000;
// Shared by the NF-e text and the materials the constructor registers, so every cProd from P1 to
// P20 has a supplier row. The totals and duplicates in nfe() are fixed text worked out for 20
// items and do not follow this constant.
constexpr int kItens = 20;

// Pads with zeros on the left, so digitos(7, 9) gives "000000007". The width is a minimum: a
// longer number is not cut, and a key built from it would come out too long.
QString digitos(qint64 n, int largura) { return QStringLiteral("%1").arg(n, largura, 10, QLatin1Char('0')); }

// The 43 digits of the prefix, the number, the emission form and a code, then the modulo-11 digit.
QString chaveAcesso(const QString& prefixo, int numero) {
  // The prefix has to bring 25 digits: 25 + 9 + 1 + 8 = 43. The number serves as the code too, so
  // keys differ wherever the numbers do.
  QString k = prefixo + digitos(numero, 9) + QLatin1Char('1') + digitos(numero, 8);
  // Weights run from the rightmost digit leftwards as 2, 3, up to 9, then start at 2 again.
  int soma = 0, peso = 2;
  for (qsizetype i = k.size() - 1; i >= 0; --i) {
    soma += k.at(i).digitValue() * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0. For
  // CT-e number 1 the weighted sum is 378, 378 % 11 is 4, and the key ends in 7.
  const int resto = soma % 11;
  return k + QString::number(resto < 2 ? 0 : 11 - resto);
}

// An NF-e 2.00 of 20 items of 10.00, every item with ICMS, IPI, PIS and COFINS; two duplicates.
QByteArray nfe(int numero) {
  // Each item is 2 x 5.00 = 10.00, with ICMS of 1.70 and IPI of 1.00. Twenty of them give the
  // totals written below: products 200.00, ICMS 34.00, IPI 20.00, and an invoice of 220.00 covered
  // by two duplicates of 110.00.
  QString itens;
  for (int i = 1; i <= kItens; ++i)
    itens += QStringLiteral(
                 "<det nItem=\"%1\"><prod><cProd>P%1</cProd><cEAN/><xProd>Insumo %1</xProd><NCM>25010019</NCM><CFOP>5102</CFOP>"
                 "<uCom>UN</uCom><qCom>2.0000</qCom><vUnCom>5.00</vUnCom><vProd>10.00</vProd><indTot>1</indTot></prod><imposto>"
                 "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>10.00</vBC><pICMS>17.00</pICMS><vICMS>1.70</vICMS>"
                 "</ICMS00></ICMS><IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>10.00</vBC><pIPI>10.00</pIPI><vIPI>1.00</vIPI>"
                 "</IPITrib></IPI><PIS><PISAliq><CST>01</CST><vBC>10.00</vBC><pPIS>1.65</pPIS><vPIS>0.17</vPIS></PISAliq></PIS>"
                 "<COFINS><COFINSAliq><CST>01</CST><vBC>10.00</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>0.76</vCOFINS></COFINSAliq>"
                 "</COFINS></imposto></det>")
                 .arg(i);
  // The arguments fill the lowest marker left, so their order matters: key, number, items. The
  // number goes into nNF and into both duplicate numbers.
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\">"
             "<NFe><infNFe Id=\"NFe%1\" versao=\"2.00\"><ide><cUF>52</cUF><natOp>Venda</natOp><mod>55</mod><serie>1</serie>"
             "<nNF>%2</nNF><dEmi>2011-06-30</dEmi><tpNF>1</tpNF></ide>"
             "<emit><CNPJ>58147036000182</CNPJ><xNome>Distribuidora Campo Limpo Ltda</xNome><enderEmit><UF>GO</UF></enderEmit></emit>"
             "<dest><CNPJ>11222333000181</CNPJ><xNome>Frigorifico Vale Verde</xNome><enderDest><UF>GO</UF></enderDest></dest>%3"
             "<total><ICMSTot><vBC>200.00</vBC><vICMS>34.00</vICMS><vST>0.00</vST><vProd>200.00</vProd><vFrete>0.00</vFrete>"
             "<vDesc>0.00</vDesc><vIPI>20.00</vIPI><vOutro>0.00</vOutro><vNF>220.00</vNF></ICMSTot></total>"
             "<transp><modFrete>0</modFrete><veicTransp><placa>KDM4410</placa><UF>GO</UF></veicTransp>"
             "<vol><qVol>1</qVol><esp>CAIXA</esp><pesoL>20.000</pesoL><pesoB>21.000</pesoB></vol></transp>"
             "<cobr><dup><nDup>%2-1</nDup><dVenc>2011-07-30</dVenc><vDup>110.00</vDup></dup>"
             "<dup><nDup>%2-2</nDup><dVenc>2011-08-29</dVenc><vDup>110.00</vDup></dup></cobr></infNFe></NFe></nfeProc>")
      .arg(chaveAcesso(QStringLiteral("5211065814703600018255001"), numero))
      .arg(numero)
      .arg(itens)
      .toUtf8();
}

// A CT-e 1.04 of 165.00 in three components, a paper invoice and an electronic one, billed by its fat.
QByteArray cte(int numero) {
  // The amounts agree with each other: 150.00 + 12.00 + 3.00 = 165.00, and 12% of that is the
  // 19.80 of ICMS. The component names must match the PARAMETRO_IMPORT_XML_CTE rows of the
  // constructor letter for letter. The number is reused for the paper invoice and the fat, while
  // the key of the carried NF-e is the same in every CT-e.
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?><cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"1.04\">"
             "<CTe><infCte Id=\"CTe%1\" versao=\"1.04\"><ide><cUF>52</cUF><CFOP>5353</CFOP><mod>57</mod><serie>1</serie>"
             "<nCT>%2</nCT><dhEmi>2011-06-28T10:00:00</dhEmi></ide>"
             "<emit><CNPJ>33669912000100</CNPJ><xNome>Transportes Serra Azul Ltda</xNome></emit>"
             "<rem><CNPJ>58147036000182</CNPJ><xNome>Distribuidora Campo Limpo Ltda</xNome>"
             "<infNF><serie>1</serie><nDoc>%2</nDoc><dEmi>2011-06-27</dEmi><vNF>1500.00</vNF><mod>01</mod></infNF>"
             "<infNFe><chave>52110658147036000182550010000020991000209904</chave></infNFe></rem>"
             "<dest><CNPJ>11222333000181</CNPJ><xNome>Frigorifico Vale Verde</xNome></dest>"
             "<vPrest><vTPrest>165.00</vTPrest><vRec>165.00</vRec><Comp><xNome>FRETE PESO</xNome><vComp>150.00</vComp></Comp>"
             "<Comp><xNome>PEDAGIO</xNome><vComp>12.00</vComp></Comp><Comp><xNome>GRIS</xNome><vComp>3.00</vComp></Comp></vPrest>"
             "<imp><ICMS><ICMS00><CST>00</CST><vBC>165.00</vBC><pICMS>12.00</pICMS><vICMS>19.80</vICMS></ICMS00></ICMS></imp>"
             "<infCTeNorm><cobr><fat><nFat>%2</nFat><vOrig>165.00</vOrig><vLiq>165.00</vLiq></fat></cobr></infCTeNorm>"
             "</infCte></CTe></cteProc>")
      .arg(chaveAcesso(QStringLiteral("5211063366991200010057001"), numero))
      .arg(numero)
      .toUtf8();
}

// The database, application and documents that both benchmarks work on. Members are destroyed in
// reverse order, so the scope goes before the application it points to, and the connection before
// the temporary directory that holds its file.
struct Base {
  QTemporaryDir dir;
  zorda::data::Connection host{QStringLiteral("HOST"), QStringLiteral("host")};
  zorda::ui::TApplication app{QStringLiteral("Bench")};
  std::unique_ptr<zorda::ui::TApplication::Scope> scope;
  std::vector<std::pair<QByteArray, bool>> documentos;  // bytes, CT-e
  // Last number handed out. It is not reset between runs, because invoices imported earlier remain
  // in the database and a repeated number would bring back a key already used.
  int proximo = 0;

  // The steps build on each other: the file exists before the connection opens it, the session is
  // prepared before the rows go in, and the data module receives its handle from a connection
  // already open.
  Base() {
    zorda::database::registerStandins();
    const QString path = dir.filePath(QStringLiteral("xml.db"));
    zorda::database::createDatabaseFromTemplate(path, false);
    host.setParams({QStringLiteral("SERVER NAME=") + path});
    host.open();
    // These two calls act on the session, so they come before the inserts and before the handle is
    // passed on. Company 1 is the one inserted below and the one the form is given in Origem.
    host.execute(QStringLiteral("BEGIN ZORDA.SET_NLS_PARAMETERS; END;"));
    host.execute(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(1); END;"));
    // The rows tie in with the generated documents through their CNPJ: company 1 is the recipient
    // of both kinds, supplier 10 issues the NF-e and supplier 30 the CT-e. Changing a CNPJ in
    // nfe() or cte() means changing it here too.
    const char* cadastro[] = {
        "INSERT INTO ZORDA.CONFIG_ZORDA (ATIVA_LOG_AUDITORIA) VALUES (0)",
        "INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, UF) VALUES (1, 'Frigorifico', '11222333000181', 'GO')",
        "INSERT INTO ZORDA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO) VALUES (55, '55', 'NF-e')",
        "INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA) VALUES (1, 'Compras', 1)",
        "INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA, CPF_CNPJ, UF) VALUES (910, 910, 'Fornecedor', 1, '58147036000182', 'GO')",
        "INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA, CPF_CNPJ, UF) VALUES (930, 930, 'Transportador', 1, '33669912000100', 'GO')",
        "INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, SITUACAO, ID_ENTIDADE) VALUES (10, 'Fornecedor', '58147036000182', 'GO', 'A', 910)",
        "INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, SITUACAO, ID_ENTIDADE) VALUES (30, 'Transportador', '33669912000100', 'GO', 'A', 930)",
        "INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (3, 'Central', 1)",
        "INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('UN', 'Unidade')",
        "INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA) VALUES ('000', 1, 0)",
        "INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, CODIGO_TIPO_TRIBUTACAO, OPERACAO) VALUES ('049', 3, 'E')",
        "INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO, OPERACAO) VALUES ('50', 1, 0, 'E')",
    };
    for (const char* s : cadastro) host.execute(QString::fromUtf8(s));
    // The 20 materials of the NF-e, learned from the supplier, and the CT-e's three freight lines.
    for (int m = 1; m <= kItens; ++m) {
      host.execute(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO, SITUACAO)"
                                  " VALUES (%1, 'Insumo %1', 'UN', 3, 'D')").arg(m));
      host.execute(QStringLiteral("INSERT INTO ZORDA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL) VALUES (3, %1)").arg(m));
      // Links the supplier's code to the material: item 7 of an NF-e carries cProd P7, which this
      // row resolves to material 7 for supplier 10. The conversion row that follows makes UN the
      // default unit with factor 1, so quantities stay as they are in the document.
      host.execute(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR,"
                                  " CODIGO_MATERIAL_FORNECEDOR, CODIGO_MATERIAL) VALUES (%1, 10, 'P%1', %1)").arg(m));
      host.execute(QStringLiteral("INSERT INTO ZORDA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO,"
                                  " UNIDADE_DEFAULT) VALUES (%1, 'UN', 1, 1)").arg(m));
    }
    // Counts on through both loops below. The three components take parameter ids 1 to 3, and the
    // seven mappings then take 1004 to 1010.
    int id = 0;
    for (const char* componente : {"FRETE PESO", "PEDAGIO", "GRIS"}) {
      // Read before id is raised by the last insert of the pass, which gives materials 590, 591
      // and 592, clear of the NF-e materials 1 to 20.
      const int material = 590 + id;
      host.execute(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO, SITUACAO)"
                                  " VALUES (%1, '%2', 'UN', 3, 'D')").arg(material).arg(QLatin1String(componente)));
      host.execute(QStringLiteral("INSERT INTO ZORDA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL) VALUES (3, %1)").arg(material));
      host.execute(QStringLiteral("INSERT INTO ZORDA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO,"
                                  " UNIDADE_DEFAULT) VALUES (%1, 'UN', 1, 1)").arg(material));
      host.execute(QStringLiteral("INSERT INTO ZORDA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA,"
                                  " MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI,"
                                  " CST_PIS_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS) VALUES (%1, 1, '%2', %3, 'UN', '000', 12, '049', 0, '50', 1.65, 7.6)")
                       .arg(++id)
                       .arg(QLatin1String(componente))
                       .arg(material));
    }
    // Each entry is a table, the code as the supplier sends it and the code used on entry. CFOP
    // 5102 of the NF-e becomes 1102, 5353 of the CT-e becomes 1353, and PIS/COFINS situation 01
    // becomes 50. The target tax situations 000, 049 and 50 are among the rows inserted above.
    const char* mapeamentos[][3] = {{"DEPARA_NATUREZA_OPERACAO", "5102", "1102"}, {"DEPARA_NATUREZA_OPERACAO", "5353", "1353"},
                                    {"DEPARA_SITUACAO_TRIBUTARIA", "000", "000"},  {"DEPARA_SITUACAO_TRIBUTARIA", "00", "000"},
                                    {"DEPARA_SITUACAO_TRIBUTARIA_IPI", "050", "049"}, {"DEPARA_SITUACAO_TRIBUTARIA_IPI", "053", "049"},
                                    {"DEPARA_ST_PIS_COFINS", "01", "50"}};
    // The insert names no columns, so the values depend on the four tables having this same order:
    // id, supplier-independent 1, code from, code to.
    for (const auto& m : mapeamentos)
      host.execute(QStringLiteral("INSERT INTO ZORDA_MAT.%1 VALUES (%2, 1, '%3', '%4')")
                       .arg(QLatin1String(m[0]))
                       .arg(1000 + ++id)
                       .arg(QLatin1String(m[1]), QLatin1String(m[2])));
    // The scope is in place before the data module is created and lasts as long as this object, so
    // it covers every form the benchmark opens.
    scope = std::make_unique<zorda::ui::TApplication::Scope>(&app);
    auto* dm = new zorda::framework::TDataModule_Library(&app);
    zorda::framework::DataModule_Library = dm;
    // The data module works through the handle of host instead of opening a connection of its own,
    // so the NLS and company settings made above apply to it.
    dm->Database1.adopt(host.handle());
  }

  // The next 1 000 documents, numbered after the last run's.
  void novosDocumentos() {
    // Replaces the previous set but carries the numbering on: the first call yields 1 to 1000, the
    // second 1001 to 2000. Even positions are CT-e, so the first set starts with CT-e 1, NF-e 2,
    // CT-e 3, and no number is shared between the two kinds.
    documentos.clear();
    for (int i = 0; i < kDocumentos; ++i) {
      const int numero = ++proximo;
      const bool ehCte = i % 2 == 0;
      documentos.emplace_back(ehCte ? cte(numero) : nfe(numero), ehCte);
    }
  }
};

// Benchmark functions receive only the state, so main leaves the address of its local object here
// before running them. It is null until then and owns nothing.
Base* g_base = nullptr;

void BM_ImportacaoGeracao1(benchmark::State& state) {
  Base& b = *g_base;
  for (auto _ : state) {
    // Generating the documents is kept out of the measured time. Everything after ResumeTiming
    // counts, including the creation and release of a form for each document.
    state.PauseTiming();
    b.novosDocumentos();
    state.ResumeTiming();
    for (const auto& [bytes, ehCte] : b.documentos) {
      // A fresh script per document, set up before the form can show anything. It expects exactly
      // the success message, which is how an import that ended some other way is noticed.
      zorda::ui::ScriptedMessages script;
      script.expectMessage(QStringLiteral("Dados Importados com sucesso."));
      auto* form = new TF_Nota_Entrada_DE_PARA_Produtos(&b.app);
      form->Origem.CodigoEmpresa = 1;
      // Has to agree with the bytes assigned next: 1 for a CT-e, 0 for an NF-e. Both are set
      // before ExecutaWS, which starts the sequence.
      form->Origem.TipoDocumento = ehCte ? 1 : 0;
      form->XMLDocument1 = {bytes, QStringLiteral("bench.xml")};
      try {
        form->ExecutaWS();
        form->FormShow(form);
        // The date lies after the issue dates in the documents, 30 June for the NF-e and 28 June
        // for the CT-e. The change and exit handlers are called directly, and category 1 is both
        // the one registered and the one the CT-e parameters are stored under.
        form->edt_Data->setDate(QDate(2011, 7, 1));
        form->edt_Data->OnChange(form->edt_Data);
        form->edt_CategoriaEntrada->setText(QStringLiteral("1"));
        form->edt_CategoriaEntradaExit();
        form->B_GravaClick(form->B_Grava);
      } catch (const std::exception& e) {
        // The form is released on this path as well as on the normal one. The return is needed
        // because SkipWithError only marks the run as failed and does not leave a range-based
        // loop.
        form->Free();
        state.SkipWithError(qPrintable(zorda::ui::exceptionText(e)));
        return;
      }
      form->Free();
      if (!script.verify().isEmpty()) {
        state.SkipWithError(qPrintable(script.verify()));
        return;
      }
    }
  }
  state.counters["documents"] = double(kDocumentos);
}

void BM_LeituraGeracao1(benchmark::State& state) {
  Base& b = *g_base;
  // Normally the documents of the import are still here, so both benchmarks handle the same bytes.
  // The set is built only when this benchmark runs alone, for instance under a filter, and that
  // happens before the timed loop.
  if (b.documentos.empty()) b.novosDocumentos();
  for (auto _ : state) {
    // Adds up the lengths of all the texts read. The sum has no meaning of its own; it makes every
    // read contribute to a result that is used.
    qint64 lidos = 0;
    for (const auto& [bytes, ehCte] : b.documentos) {
      const DocumentoFornecedor doc =
          lerDocumentoFornecedor(bytes, ehCte ? TipoDocumento::CTe : TipoDocumento::NFe, QStringLiteral("bench"), LimitesDocumentoFornecedor{});
      const zorda::net::XmlNode inf = doc.informacoes();
      // One list serves both kinds, so each document is also asked for paths it lacks: ide/dEmi
      // and the totals occur only in the NF-e, ide/dhEmi and vPrest/vTPrest only in the CT-e.
      for (const char* caminho : {"ide/dEmi", "ide/dhEmi", "ide/serie", "ide/nNF", "ide/nCT", "ide/mod", "ide/CFOP", "emit/CNPJ",
                                  "dest/CNPJ", "total/ICMSTot/vNF", "total/ICMSTot/vProd", "total/ICMSTot/vDesc",
                                  "total/ICMSTot/vOutro", "total/ICMSTot/vIPI", "total/ICMSTot/vFrete", "total/ICMSTot/vST",
                                  "transp/modFrete", "transp/veicTransp/placa", "vPrest/vTPrest"})
        lidos += inf.text(QString::fromLatin1(caminho)).size();
      for (const zorda::net::XmlNode& vol : inf.children(QStringLiteral("transp/vol"))) lidos += vol.text(QStringLiteral("pesoB")).size();
      for (const zorda::net::XmlNode& e : inf.children(QStringLiteral("cobr/dup"))) lidos += e.text(QStringLiteral("vDup")).size();
      if (ehCte) {
        for (const zorda::net::XmlNode& c : inf.children(QStringLiteral("vPrest/Comp"))) lidos += c.text(QStringLiteral("vComp")).size();
        for (const zorda::net::XmlNode& e : inf.children(QStringLiteral("rem/*"))) lidos += e.text(QStringLiteral("nDoc")).size();
        for (const zorda::net::XmlNode& e : inf.children(QStringLiteral("infCTeNorm/cobr/fat"))) lidos += e.text(QStringLiteral("vOrig")).size();
        lidos += LeIcmsCTe(inf).Situacao.size();
        // A CT-e has no det elements, so it skips the item loop below.
        continue;
      }
      // The bulk of the reading: 10 fields for each of 20 items is 200 lookups per NF-e, or 100
      // 000 over the 500 of a set, besides four tax readers per item. Some fields, such as vFrete,
      // are not in the generated items but are looked up all the same.
      for (const zorda::net::XmlNode& det : inf.children(QStringLiteral("det"))) {
        const zorda::net::XmlNode prod = det.child(QStringLiteral("prod"));
        for (const char* campo : {"cProd", "xProd", "qCom", "uCom", "vUnCom", "vProd", "vFrete", "vDesc", "vOutro", "CFOP"})
          lidos += prod.text(QString::fromLatin1(campo)).size();
        lidos += LeIcmsItemNFe(det).Situacao.size() + LeIpiItemNFe(det).Cst.size() + LeCofinsItemNFe(det).Cst.size() +
                 LePisItemNFe(det).Cst.size();
      }
    }
    // Keeps the compiler from dropping the reads as unused work.
    benchmark::DoNotOptimize(lidos);
  }
  state.counters["documents"] = double(kDocumentos);
}

// Fixed at one pass, since each pass adds 1 000 invoices to the database and a later one would
// meet fuller tables. Registered first so that it runs first and leaves its documents for the
// baseline.
BENCHMARK(BM_ImportacaoGeracao1)->Unit(benchmark::kMillisecond)->Iterations(1);
// Changes nothing in its input, so the library is free to choose the number of iterations. One
// iteration covers the whole set, as in the import, which makes the two times directly comparable.
BENCHMARK(BM_LeituraGeracao1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  zorda::bench::Program program(argc, argv);
  if (program.badArguments()) return 1;
  // Created only after the arguments are accepted, so a bad command line builds no database. It
  // lives until main returns, beyond the last use of g_base.
  Base b;
  g_base = &b;
  const auto& rep = program.run();
  // The names must be the reported ones: Iterations(1) adds "/iterations:1" to the first, and
  // without that suffix the line would print n/a. An import of 1500 ms against a baseline of 100
  // ms prints 15.00x.
  printRatio(rep, "1 000 generation-1 documents: the form's sequence / parsing and reading (aim <= 30x)",
             "BM_ImportacaoGeracao1/iterations:1", "BM_LeituraGeracao1", "30");
  program.finish();
  return 0;
}
