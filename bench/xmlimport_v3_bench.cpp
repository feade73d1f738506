// Speed of the supplier-XML import's unattended sequence, printed as a ratio against a baseline (not
// part of the tests). 1 000 documents (--documents=N), half CT-e 4.00 and half NF-e 4.00 of 20 items,
// each with its own number and key, go through load, resolution with the automatic tax rules, posting
// and the inbound list's header close, as one unattended run (one import form); the baseline parses
// the same bytes with the reader of supplier documents and reads every element the import reads.
//   BM_ImportacaoNaoAssistida  the unattended run over the documents
//   BM_LeituraDocumentos       baseline: parsing and reading the same documents
// Aim: the import at most 8x the baseline. The per-document time of each phase (load, resolve, post,
// close) is printed after the summary; --explain adds the floor: the time SQLite spent running the
// import's statements (with the functions and stand-ins they call) against the same baseline.

#include "bench/host.h"
#include "bench/program.h"
#include "bench/summary.h"
#include "bench/tamanho.h"
#include "database/database.h"
#include "framework/DataModule_Library.h"
#include "platform/data/connection.h"
#include "platform/data/connectionregistry.h"
#include "platform/engine/engine.h"
#include "purchasing/inbound/U_Nota_Entrada_Novo.h"
#include "purchasing/xmlimport/DocumentoFornecedor.h"
#include "purchasing/xmlimport/EntregaNotaImportada.h"
#include "purchasing/xmlimport/ImportacaoDocumentoXml.h"
#include "purchasing/xmlimport/LeituraImpostos.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>
#include <vector>

namespace xml = zorda::purchasing::xmlimport;
using zorda::purchasing::inbound::F_Nota_Entrada_Novo;
using zorda::purchasing::inbound::TF_Nota_Entrada_Novo;

namespace {

using zorda::bench::printRatio;

// Not a constant, because main overwrites it from the command line before the plant is built and
// any document generated.
int kDocumentos = 1000;  // --documents=N
// The totals written in nfe() are literals worked out for 20 items, so a new value here needs new
// totals there. generate() follows by itself, creating one material per item.
constexpr int kItens = 20;

// Pads with zeros on the left, so digitos(7, 9) gives 000000007. The width is a minimum: a longer
// number is not cut and would lengthen the key.
QString digitos(qint64 n, int largura) { return QStringLiteral("%1").arg(n, largura, 10, QLatin1Char('0')); }

// An access key: the 43 digits of the prefix, the number, the emission form and a code, then the
// modulo-11 check digit the list's save checks.
QString chaveAcesso(const QString& prefixo, int numero) {
  // The prefix has 25 digits (state, year and month, CNPJ, model, series), to which 9 + 1 + 8 are
  // added to make 43. The number also serves as the code, so a key depends on nothing but its
  // prefix and number.
  QString k = prefixo + digitos(numero, 9) + QLatin1Char('1') + digitos(numero, 8);
  int soma = 0, peso = 2;
  // Weights run from the right as 2, 3 up to 9 and then start again at 2.
  for (qsizetype i = k.size() - 1; i >= 0; --i) {
    soma += k.at(i).digitValue() * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0. For
  // NF-e number 2 the sum is 400, the remainder 4 and the check digit 7.
  return k + QString::number(resto < 2 ? 0 : 11 - resto);
}

// An NF-e 4.00 of 20 items of 10.00 (ICMS00, IPITrib, PIS/COFINS Aliq), one duplicate of 200.00.
QByteArray nfe(int numero) {
  const QString chave = chaveAcesso(QStringLiteral("5226125814703600018255001"), numero);
  // Item i carries the supplier code P followed by i, the same code generate() registers for
  // material i, so each line finds its material without anyone asked to choose.
  QString itens;
  for (int i = 1; i <= kItens; ++i)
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
  // The totals repeat the items: 20 x 10.00 = 200.00 of goods and 20 x 1.70 = 34.00 of ICMS, and
  // the one duplicate covers the full 200.00. The items are substituted last, so their text is
  // never searched for placeholders.
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
             "<NFe><infNFe Id=\"NFe%1\" versao=\"4.00\"><ide><cUF>52</cUF><natOp>Venda</natOp><mod>55</mod><serie>1</serie>"
             "<nNF>%2</nNF><dhEmi>2026-12-14T09:30:00-03:00</dhEmi><tpNF>1</tpNF></ide>"
             "<emit><CNPJ>58147036000182</CNPJ><xNome>Distribuidora Campo Limpo Ltda</xNome><enderEmit><UF>GO</UF></enderEmit></emit>"
             "<dest><CNPJ>11222333000181</CNPJ><xNome>Frigorifico Vale Verde</xNome><enderDest><UF>GO</UF></enderDest></dest>%3"
             "<total><ICMSTot><vBC>200.00</vBC><vICMS>34.00</vICMS><vST>0.00</vST><vProd>200.00</vProd><vFrete>0.00</vFrete>"
             "<vDesc>0.00</vDesc><vIPI>0.00</vIPI><vOutro>0.00</vOutro><vNF>200.00</vNF></ICMSTot></total>"
             "<transp><modFrete>0</modFrete><vol><qVol>1</qVol><esp>CAIXA</esp><pesoL>20.000</pesoL><pesoB>21.000</pesoB></vol></transp>"
             "<cobr><fat><nFat>%2</nFat><vOrig>200.00</vOrig><vLiq>200.00</vLiq></fat>"
             "<dup><nDup>001</nDup><dVenc>2027-01-13</dVenc><vDup>200.00</vDup></dup></cobr></infNFe></NFe></nfeProc>")
      .arg(chave)
      .arg(numero)
      .arg(itens)
      .toUtf8();
}

// Used twice, in each CT-e's list of carried invoices and in the invoice row at the end of
// generate(); the two must stay equal for the CT-e to find its invoice. The key's own number part
// is 000012345, as in that row.
const char* const kNfeCarregada1 = "52261258147036000182550010000123451482135774";

// A CT-e 4.00 of 250.00 from the carrier, carrying one closed invoice, billed by its fat.
QByteArray cte(int numero) {
  // Same layout as the NF-e key, but with the carrier's CNPJ and model 57, so an NF-e and a CT-e
  // could not share a key even with equal numbers.
  const QString chave = chaveAcesso(QStringLiteral("5226123366991200010057001"), numero);
  // The figures agree with each other: one component of 250.00 makes up the whole service, and 12%
  // of it is the 30.00 of ICMS. Both municipality codes have a row in CIDADE, and the component's
  // name begins with the FRETE of the freight parameter.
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
      .arg(chave)
      .arg(numero)
      .arg(QLatin1String(kNfeCarregada1))
      .toUtf8();
}

// The database, the list form and the state the benchmarks and main share. The import benchmark
// fills the counters and times, which main turns into averages. Members are destroyed in reverse
// order, so scope goes before app, and host before the folder with the database file.
struct Plant {
  QTemporaryDir dir;
  QString path;
  zorda::data::Connection host{QStringLiteral("HOST"), QStringLiteral("host")};
  zorda::ui::TApplication app{QStringLiteral("Bench")};
  std::unique_ptr<zorda::ui::TApplication::Scope> scope;
  TF_Nota_Entrada_Novo* lista = nullptr;
  std::vector<std::pair<QByteArray, bool>> documentos;  // bytes, CT-e
  // Only ever goes up, so documents generated later never repeat a number already posted in this
  // database.
  int proximo = 0;                                       // numbering of the documents of the next run
  // Added up over all the imported documents, in nanoseconds; main divides by importados.
  xml::TemposImportacao tempos;
  // Counts documents whose import returned normally, so it is the right divisor for the times even
  // when a run is cut short.
  int importados = 0;
  QString erroFechamento;  // the first close that failed, named in the error of the run
  bool explica = false;    // --explain: SQLite's time in the statements of the run
  // Filled from the step clock after each run, and left at zero without --explain.
  qint64 nanossegundosSqlite = 0, passosSqlite = 0;

  Plant() {
    zorda::database::registerStandins();
    path = dir.filePath(QStringLiteral("plant.db"));
    auto db = zorda::data::ConnectionRegistry::instance().engineDatabase(path, true);
    {
      // The owner session exists only to create the schema and the rows. The block ends it before
      // the host connection is opened on the same database.
      auto owner = db->connectOwner();
      zorda::database::createSchema(*owner);
      generate(*owner);
    }
    zorda::bench::conectaHost(host, path, app, scope);
    // The global and the member name the same form: code that looks for the list finds it through
    // the global, while the plant uses lista. main frees it and clears the global.
    F_Nota_Entrada_Novo = lista = zorda::ui::create<TF_Nota_Entrada_Novo>(&app);
    lista->Show();
    // The list's close, without showing the header editor afterwards (nobody looks at it here).
    xml::RegistraEntregaNotaImportada(xml::EntregaNotaImportada{
        [this](double nota, bool multi) {
          try {
            lista->fechaNotaImportada(nota, multi);
          } catch (const std::exception& e) {
            // Keeps the text of the first failure only, since later ones may just follow from it.
            // The exception is then thrown on, so that the import still learns that the close
            // failed.
            if (erroFechamento.isEmpty()) erroFechamento = zorda::ui::exceptionText(e);
            throw;
          }
        },
        {}});
  }

  void generate(ora::Session& s) {
    // All rows go into one transaction, which spares a commit per insert and leaves nothing half
    // written if a statement throws.
    s.startTransaction();
    const auto run = [&s](const QString& sql) { s.execute(sql); };
    // The start date of the automatic entry taxes, 1 January 2026, lies before the December 2026
    // dates of the generated documents, so those fall in the period of the automatic rules.
    run(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (ATIVA_NOTA_ENTRADA_UNIFICADA, INICIO_IMPOSTO_ENTRADA_AUTO)"
                       " VALUES (1, DATE '2026-01-01')"));
    run(QStringLiteral("INSERT INTO ZORDA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (1, '55', 'Brasil')"));
    run(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, UF, ID_PAIS, RAMO_ATIVIDADE)"
                       " VALUES (1, 'Frigorifico Vale Verde', '11222333000181', 'GO', 1, 'FRIG')"));
    run(QStringLiteral("INSERT INTO ZORDA_MAT.ESTADO (UF, NOME, CODIGO_ORGAO_SEFAZ) VALUES ('GO', 'Goiás', 52)"));
    run(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)"));
    run(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_PARAMETROS (CODIGO_EMPRESA, UTILIZA_CONSOLE_DIVERGENCIA,"
                       " FORMA_BAIXAR_DIVERGENCIA) VALUES (1, 0, 0)"));
    run(QStringLiteral("INSERT INTO ZORDA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO, ELETRONICO)"
                       " VALUES (55, '55', 'Nota Fiscal Eletrônica', 1)"));
    run(QStringLiteral("INSERT INTO ZORDA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO, ELETRONICO)"
                       " VALUES (57, '57', 'Conhecimento de Transporte Eletrônico', 1)"));
    // Category 1 is tied to model 55 and category 3, below, to model 57. The import benchmark
    // passes 1 for an NF-e and 3 for a CT-e, so the numbers must match there.
    run(QStringLiteral("INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA,"
                       " ID_MODELO_DOCUMENTO_EFD) VALUES (1, 'Compra de insumos', 1, 55)"));
    run(QStringLiteral("INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA,"
                       " ID_MODELO_DOCUMENTO_EFD, SERVICOS) VALUES (3, 'Fretes sobre compras', 1, 57, 1)"));
    // The CNPJs are those of the emit blocks in nfe() and cte(), by which a document can be
    // matched to its supplier. The entity id is 900 plus the supplier code: 910 and 930.
    const struct {
      int codigo;
      const char *nome, *cnpj;
    } partes[] = {{10, "Distribuidora Campo Limpo Ltda", "58147036000182"}, {30, "Transportes Serra Azul Ltda", "33669912000100"}};
    for (const auto& p : partes) {
      run(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA, CPF_CNPJ, UF)"
                         " VALUES (%1, %1, '%2', 1, '%3', 'GO')").arg(900 + p.codigo).arg(QLatin1String(p.nome), QLatin1String(p.cnpj)));
      run(QStringLiteral("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, SITUACAO, ID_ENTIDADE)"
                         " VALUES (%1, '%2', '%3', 'GO', 'A', %4)").arg(p.codigo).arg(QLatin1String(p.nome), QLatin1String(p.cnpj)).arg(900 + p.codigo));
    }
    run(QStringLiteral("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (1, 'Goiania', 'GO', 5208707)"));
    run(QStringLiteral("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (2, 'Aparecida', 'GO', 5201405)"));
    run(QStringLiteral("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('UN', 'Unidade')"));
    run(QStringLiteral("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (3, 'Central', 1)"));
    // The 20 materials of the NF-e's items, learned from the supplier, and the CT-e's freight material.
    for (int m = 1; m <= kItens; ++m) {
      // Uses the same number throughout: supplier code P7 leads to material 7, through mapping row
      // 7. Each material also gets a stock row in warehouse 3, the one its master row names.
      run(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO)"
                         " VALUES (%1, 'Insumo %1', 'UN', 3)").arg(m));
      run(QStringLiteral("INSERT INTO ZORDA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL) VALUES (3, %1)").arg(m));
      run(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR,"
                         " CODIGO_MATERIAL_FORNECEDOR, CODIGO_MATERIAL) VALUES (%1, 10, 'P%1', %1)").arg(m));
    }
    run(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO)"
                       " VALUES (590, 'Frete sobre compras', 'UN', 3)"));
    run(QStringLiteral("INSERT INTO ZORDA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL) VALUES (3, 590)"));
    // Ties freight in category 3 to material 590, which has to exist with its stock row, as
    // inserted just above.
    run(QStringLiteral("INSERT INTO ZORDA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA,"
                       " MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, CST_IPI, CST_PIS_COFINS)"
                       " VALUES (1, 3, 'FRETE', 590, 'UN', '000', '049', '50')"));
    // The automatic rules of both categories; the tax situations they give.
    for (int categoria : {1, 3}) {
      run(QStringLiteral("INSERT INTO ZORDA_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS, SEQUENCIAL_CATEGORIA_ENTRADA,"
                         " UF_ORIGEM, UF_DESTINO, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA)"
                         " VALUES (%1, %1, 'GO', 'GO', %2, '000', 17)").arg(categoria).arg(categoria == 1 ? 1102 : 1353));
      run(QStringLiteral("INSERT INTO ZORDA_FIS.PARAMETRO_IMP_ENT_IPI (ID_PARAMETRO_IMP_ENT_IPI, SEQUENCIAL_CATEGORIA_ENTRADA,"
                         " CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA) VALUES (%1, %1, '049', 0)").arg(categoria));
      run(QStringLiteral("INSERT INTO ZORDA_FIS.PARAMETRO_IMP_ENT_PISCOFINS (ID_PARAMETRO_IMP_ENT_PISCOFINS,"
                         " SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_PIS, ALIQUOTA_COFINS)"
                         " VALUES (%1, %1, '50', 1.65, 7.6)").arg(categoria));
    }
    // The codes '000', '049' and '50' here are those the rules and the freight parameter give; a
    // code changed in one place needs its row in the other.
    run(QStringLiteral("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO,"
                       " SUBSTITUICAO_TRIBUTARIA) VALUES ('000', 1, 0)"));
    run(QStringLiteral("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, OPERACAO, CODIGO_TIPO_TRIBUTACAO)"
                       " VALUES ('049', 'E', 3)"));
    run(QStringLiteral("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, OPERACAO, CODIGO_TIPO_TRIBUTACAO,"
                       " TRIBUTADO_ALIQUOTA_ZERO) VALUES ('50', 'E', 1, 0)"));
    // Both CFOPs take no PIS/COFINS credit base or type (code 0), as the item checks of a post ask.
    run(QStringLiteral("INSERT INTO ZORDA_FIS.BASE_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES ('0', 'Sem crédito')"));
    run(QStringLiteral("INSERT INTO ZORDA_FIS.TIPO_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES ('0', 'Sem crédito')"));
    // The same two CFOPs that the ICMS rules assign, each linked to credit code 0 in both tables.
    for (int cfop : {1102, 1353}) {
      run(QStringLiteral("INSERT INTO ZORDA_FIS.BASE_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_BASE_CREDITO) VALUES (%1, '0')").arg(cfop));
      run(QStringLiteral("INSERT INTO ZORDA_FIS.TIPO_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_CREDITO) VALUES (%1, '0')").arg(cfop));
    }
    // The invoice every CT-e carries, posted and closed.
    run(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SITUACAO,"
                       " CHAVE_ACESSO_NFE) VALUES (900000, 1, 12345, 'F', '%1')").arg(QLatin1String(kNfeCarregada1)));
    // Makes the rows visible to the host connection, which is opened after this.
    s.commit();
  }

  // The next kDocumentos documents, numbered after the last run's.
  void novosDocumentos() {
    // The previous batch has been posted, so it is dropped and not reused.
    documentos.clear();
    for (int i = 0; i < kDocumentos; ++i) {
      const int numero = ++proximo;
      // Even positions are CT-es: 1000 documents give 500 of each, and an odd count gives one CT-e
      // more. Both kinds draw on one counter, so in the first batch CT-es are numbered 1, 3, 5 and
      // NF-es 2, 4, 6.
      const bool ehCte = i % 2 == 0;
      documentos.emplace_back(ehCte ? cte(numero) : nfe(numero), ehCte);
    }
  }
};

// Held in a holder rather than as a plain global, so that main decides when the plant is built,
// after the arguments are checked, and when it is destroyed.
zorda::bench::Shared<Plant> shared;
Plant& plant() { return shared.get(); }

void BM_ImportacaoNaoAssistida(benchmark::State& state) {
  Plant& p = plant();
  const xml::ContaMultiCte conta{4100, 77, QStringLiteral("Fretes"), QStringLiteral("Compras")};
  for (auto _ : state) {
    // Generating the XML is left out of the time. It must happen in each iteration, because
    // documents already posted cannot be imported again as new ones.
    state.PauseTiming();
    p.novosDocumentos();
    state.ResumeTiming();
    // Started only on request, so that a normal run does not carry the cost of timing each
    // statement.
    if (p.explica) ora::StepClock::start();
    // One object serves the whole batch, so its set-up is counted once and spread over all the
    // documents. It is built with the clock running, as a real unattended run pays for it too.
    xml::ImportacaoNaoAssistida corrida(&p.app);
    for (const auto& [bytes, ehCte] : p.documentos) {
      // Company 1 in GO is the one generate() inserts and the documents address. The dates are
      // null, so the caller imposes none.
      const xml::DocumentoParaImportar documento{bytes, QString(), QString(), 1, QStringLiteral("GO"), QDate(), QDate()};
      try {
        corrida.importa(documento, ehCte ? QStringLiteral("CTE") : QStringLiteral("NFE"), ehCte ? 3 : 1, conta, &p.tempos);
      } catch (const std::exception& e) {
        // The close's own error, kept by the registered handler, is appended when there is one,
        // because the exception that arrives here need not name the cause.
        const QString texto = zorda::ui::exceptionText(e) + (p.erroFechamento.isEmpty() ? QString() : QStringLiteral(": ") + p.erroFechamento);
        state.SkipWithError(qPrintable(texto));
        return;
      }
      // Reached only when importa returned, so a document that failed is not in the averages.
      ++p.importados;
    }
    // The clock is stopped before it is read, so that the figures cover just the batch.
    if (p.explica) {
      ora::StepClock::stop();
      p.nanossegundosSqlite += ora::StepClock::nanoseconds();
      p.passosSqlite += ora::StepClock::steps();
    }
  }
  state.counters["documents"] = double(kDocumentos);
}

void BM_LeituraDocumentos(benchmark::State& state) {
  Plant& p = plant();
  // Normally the import has run first and left its batch, so both benchmarks handle the same
  // bytes. When a filter selects this one alone, a batch is made here, before the timed loop.
  if (p.documentos.empty()) p.novosDocumentos();
  for (auto _ : state) {
    // Adding up the lengths gives each text that is read a use, and the sum is handed to
    // DoNotOptimize at the end, so the reads cannot be optimised away.
    qint64 lidos = 0;
    for (const auto& [bytes, ehCte] : p.documentos) {
      const xml::DocumentoFornecedor doc = xml::lerDocumentoFornecedor(
          bytes, ehCte ? xml::TipoDocumento::CTe : xml::TipoDocumento::NFe, QStringLiteral("bench"), xml::LimitesDocumentoFornecedor{});
      const zorda::net::XmlNode inf = doc.informacoes();
      // Header, parties, totals, transport, billing and related documents, as the import reads them.
      for (const char* caminho : {"ide/dhEmi", "ide/serie", "ide/nNF", "ide/nCT", "ide/mod", "ide/CFOP", "ide/cMunIni", "ide/cMunFim",
                                  "emit/CNPJ", "dest/CNPJ", "total/ICMSTot/vNF", "total/ICMSTot/vProd", "total/ICMSTot/vDesc",
                                  "total/ICMSTot/vOutro", "total/ICMSTot/vIPI", "total/ICMSTot/vFrete", "total/ICMSTot/vST",
                                  "transp/modFrete", "vPrest/vTPrest"})
        lidos += inf.text(QString::fromLatin1(caminho)).size();
      for (const zorda::net::XmlNode& vol : inf.children(QStringLiteral("transp/vol"))) lidos += vol.text(QStringLiteral("pesoB")).size();
      // Billing sits directly under the information node in an NF-e and under infCTeNorm in a
      // CT-e, hence the two loops. The wildcard visits each child, fat as well as dup.
      for (const zorda::net::XmlNode& e : inf.children(QStringLiteral("cobr/*"))) lidos += e.text(QStringLiteral("vDup")).size();
      for (const zorda::net::XmlNode& e : inf.children(QStringLiteral("infCTeNorm/cobr/*"))) lidos += e.text(QStringLiteral("vOrig")).size();
      for (const zorda::net::XmlNode& e : inf.children(QStringLiteral("infCTeNorm/infDoc/*"))) lidos += e.text(QStringLiteral("chave")).size();
      // A CT-e has no det items; its single ICMS group completes the reading.
      if (ehCte) {
        lidos += xml::LeIcmsCTe(inf).Situacao.size();
        continue;
      }
      // The bulk of the NF-e's work: ten product fields and four tax groups for each of the 20
      // items.
      for (const zorda::net::XmlNode& det : inf.children(QStringLiteral("det"))) {
        const zorda::net::XmlNode prod = det.child(QStringLiteral("prod"));
        for (const char* campo : {"cProd", "xProd", "qCom", "uCom", "vUnCom", "vProd", "vFrete", "vDesc", "vOutro", "CFOP"})
          lidos += prod.text(QString::fromLatin1(campo)).size();
        lidos += xml::LeIcmsItemNFe(det).Situacao.size() + xml::LeIpiItemNFe(det).Cst.size() + xml::LeCofinsItemNFe(det).Cst.size() +
                 xml::LePisItemNFe(det).Cst.size();
      }
    }
    benchmark::DoNotOptimize(lidos);
  }
  state.counters["documents"] = double(kDocumentos);
}

// One iteration is a whole batch, so one is enough. Fixing the count adds "/iterations:1" to the
// name; the baseline below leaves it to the library and keeps its plain name. main searches for
// both exactly as they come out. The order also matters, as the import leaves its documents for
// the baseline.
BENCHMARK(BM_ImportacaoNaoAssistida)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LeituraDocumentos)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Read ahead of Program, which handles the remaining arguments. The lower limit of 2 ensures at
  // least one document of each kind, and the upper one keeps a first batch's numbers within the
  // key's eight-digit code.
  kDocumentos = zorda::bench::tiraOpcaoTamanho(argc, argv, "--documents=", kDocumentos, 2, 1000000);
  // Zero lies outside the accepted range, so it can only mean that the option was refused.
  if (kDocumentos == 0) return 1;
  const bool explica = zorda::bench::tiraOpcaoExplain(argc, argv);
  zorda::bench::Program program(argc, argv);
  if (program.badArguments()) return 1;
  // The first call builds the plant, here and not inside a benchmark, so schema and rows are never
  // part of a measured time. The reference holds until shared.reset().
  Plant& p = plant();
  p.explica = explica;
  const auto& reporter = program.run();
  const std::string titulo = std::to_string(kDocumentos) + " documents: unattended import / parsing and reading";
  printRatio(reporter, titulo.c_str(), "BM_ImportacaoNaoAssistida/iterations:1", "BM_LeituraDocumentos", "8x");
  // Nothing was imported if a filter left the import out or its first document failed; the
  // averages would then divide by zero.
  if (p.importados > 0) {
    const double n = p.importados;
    // Turns a total into milliseconds per document: 5000000000 ns over 1000 documents is 5 ms.
    const auto ms = [n](qint64 ns) { return double(ns) / n / 1e6; };
    std::printf("  per document (ms): load %.2f, resolve %.2f, post %.2f, close %.2f\n", ms(p.tempos.Carga),
                ms(p.tempos.Resolucao), ms(p.tempos.Gravacao), ms(p.tempos.Fechamento));
    const auto leitura = reporter.times.find("BM_LeituraDocumentos");
    // The baseline may have been filtered out, and its time is a divisor below, so both its
    // presence and a positive value are checked.
    if (p.explica && leitura != reporter.times.end() && leitura->second.seconds() > 0) {
      // Both sides of this ratio are seconds for the whole batch, not per document, so the
      // document count cancels out.
      const double sqlite = double(p.nanossegundosSqlite) / 1e9;
      std::printf("  floor: SQLite running the statements, %.2f ms per document (%.1f steps); / parsing and reading %.2fx\n",
                  ms(p.nanossegundosSqlite), double(p.passosSqlite) / n, sqlite / leitura->second.seconds());
      std::printf("  the statements that took most (ms per document, steps per document, SQLite text):\n");
      const std::vector<ora::StepClock::Share> partes = ora::StepClock::byStatement();
      // At most 25 statements, each put on one line and cut to 220 characters to keep the table
      // readable; the first three follow in full.
      for (std::size_t i = 0; i < partes.size() && i < 25; ++i)
        std::printf("  %7.3f %7.1f  %s\n", ms(partes[i].nanoseconds), double(partes[i].steps) / n,
                    qPrintable(partes[i].sqlite.simplified().left(220)));
      for (std::size_t i = 0; i < partes.size() && i < 3; ++i)
        std::printf("\n  %zu. %s\n", i + 1, qPrintable(partes[i].sqlite.simplified()));
    }
  }
  program.finish();
  // The order of the next steps matters. The handler calls the list, so it is withdrawn first; the
  // list is freed while its plant still exists; then the global is cleared so that it does not
  // point at a freed form.
  xml::RegistraEntregaNotaImportada(std::nullopt);
  plant().lista->Free();
  F_Nota_Entrada_Novo = nullptr;
  std::fflush(stdout);
  // Destroys the plant while main is still running, closing the connection and removing the
  // temporary database, instead of leaving it to the destruction of globals at exit.
  shared.reset();
  return 0;
}
