// Speed of the generation-2 supplier-XML import, printed as ratios against a baseline (not part of the
// tests). Each benchmark runs 1 000 documents on one database:
//   BM_LeituraNFe310 / BM_LeituraCTe200   baseline: the document read and checked by the reader alone
//   BM_ImportaNFe310 / BM_ImportaCTe200   the import form's invisible sequence as its drivers run it:
//                                         ExecutaWS, FormShow, the dates, the category and its exit,
//                                         then "&Importar" up to the committed invoice; the NF-e
//                                         with a purchase order listed, delivered with the invoice,
//                                         whose requests distribute the direct-application glove
// Aim: the whole sequence at most 8x the reading alone (the unattended run).

#include "bench/program.h"
#include "bench/summary.h"
#include "database/database.h"
#include "framework/DataModule_Library.h"
#include "framework/rotinas/ChaveAcesso.h"
#include "platform/data/connection.h"
#include "platform/data/connectionregistry.h"
#include "platform/ui/scripted.h"
#include "purchasing/xmlimport/DocumentoFornecedor.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

#include <exception>
#include <memory>

using namespace zorda::purchasing::xmlimport;

namespace {

using zorda::bench::printRatio;

// The two printRatio calls in main look results up under names ending in "/iterations:1000", so a
// change of this number has to be made in those strings too.
constexpr int kDocumentos = 1000;

// Reads a whole fixture into memory, so that no later timing includes file access. The folder
// comes from the resolved /proc/self/exe link, which needs Linux's procfs but makes the working
// directory irrelevant.
QByteArray documento(const char* nome) {
  // ZORDA_XMLIMPORT_FIXTURES is relative to this program's folder.
  QFile f(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + QStringLiteral("/" ZORDA_XMLIMPORT_FIXTURES "/") +
          QLatin1String(nome));
  if (!f.open(QIODevice::ReadOnly)) {
    // Timing an empty document would print a ratio of nothing.
    std::fprintf(stderr, "xmlimport_v2_bench: %s: %s\n", qPrintable(f.fileName()), qPrintable(f.errorString()));
    // The callers are member initialisers of Base, which main builds before program.run(), so a
    // missing fixture ends the process with status 1 before anything is timed.
    std::exit(1);
  }
  return f.readAll();
}

// One company, the NF-e's supplier and the CT-e's carrier with their materials, the category's learned
// mappings and freight lines, and the carrier's instalment plan.
struct Base {
  // The declaration order matters, because members are destroyed in reverse: scope goes before the
  // app it points at, and host goes before dir, the folder that holds its database file.
  QTemporaryDir dir;
  zorda::data::Connection host{QStringLiteral("HOST"), QStringLiteral("host")};
  zorda::ui::TApplication app{QStringLiteral("Bench")};
  std::unique_ptr<zorda::ui::TApplication::Scope> scope;
  // Read once and kept unchanged. The reading benchmarks parse these bytes directly, while the
  // import works on renumbered copies made by comNumero.
  QByteArray nfe = documento("nfe310_insumos.xml"), cte = documento("cte200_frete.xml");

  // Builds the world the imports run in: an open database, its session settings, the registered
  // rows and lastly the data module, which takes over the connection and so needs it already open.
  Base() {
    zorda::database::registerStandins();
    const QString path = dir.filePath(QStringLiteral("xml.db"));
    zorda::database::createDatabaseFromTemplate(path, false);
    host.setParams({QStringLiteral("SERVER NAME=") + path});
    host.open();
    host.execute(QStringLiteral("BEGIN ZORDA.SET_NLS_PARAMETERS; END;"));
    host.execute(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(1); END;"));
    // The rows depend on each other by number. Supplier 10 maps its code LUVA-M to material 502;
    // order 2016/61 has two lines of 502, each with one request, to 41 and 42, both on cost object
    // 81. Each line asks for 1000000 with nothing received, so it takes 1000 deliveries of up to
    // 1000 units before it is used up.
    const char* cadastro[] = {
        "INSERT INTO ZORDA.CONFIG_ZORDA (ATIVA_LOG_AUDITORIA, UTILIZA_FECHAMENTO_FIN_FRETE) VALUES (0, 1)",
        "INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, UF) VALUES (1, 'Frigorifico', '11222333000181', 'GO')",
        "INSERT INTO ZORDA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO) VALUES (55, '55', 'NF-e')",
        "INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA, EH_FRETE) VALUES (1, 'Compras', 1, 1)",
        "INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA, CPF_CNPJ, UF) VALUES (910, 910, 'Fornecedor', 1, '58147036000182', 'GO')",
        "INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA, CPF_CNPJ, UF) VALUES (930, 930, 'Transportador', 1, '33669912000100', 'GO')",
        "INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, SITUACAO, ID_ENTIDADE) VALUES (10, 'Fornecedor', '58147036000182', 'GO', 'A', 910)",
        "INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, SITUACAO, ID_ENTIDADE) VALUES (30, 'Transportador', '33669912000100', 'GO', 'A', 930)",
        "INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, UF, ID_ENTIDADE) VALUES (7, 'Transportador', '33669912000100', 'GO', 930)",
        "INSERT INTO ZORDA_VEN.TRANSP_PARAMETROS_PARCELAS VALUES (7, 1, 100, 30)",
        "INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (3, 'Central', 1)",
        "INSERT INTO ZORDA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_MATERIAL_FORNECEDOR, CODIGO_MATERIAL) VALUES (1, 10, 'SAL-25', 501)",
        "INSERT INTO ZORDA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_MATERIAL_FORNECEDOR, CODIGO_MATERIAL) VALUES (2, 10, 'LUVA-M', 502)",
        "INSERT INTO ZORDA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI, CST_PIS_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS) VALUES (1, 1, 'FRETE PESO', 590, 'UN', '000', 12, '049', 0, '50', 1.65, 7.6)",
        "INSERT INTO ZORDA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI, CST_PIS_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS) VALUES (2, 1, 'PEDAGIO', 591, 'UN', '090', 0, '049', 0, '70', 0, 0)",
        "INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (41, 'Limpeza')",
        "INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (42, 'Manutencao')",
        "INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (81, 'Desossa')",
        "INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA) VALUES (41, 'Limpeza', 41, 1)",
        "INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA) VALUES (42, 'Manutencao', 42, 1)",
        "INSERT INTO ZORDA_MAT.ORDEM_COMPRA (ID_ORDEM_COMPRA, ANO, NUMERO, NUMERO_ORDEM, ENVIADA, APROVADO, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_EMISSAO, VALOR_TOTAL, DIRETA) VALUES (61, 2016, 61, 'OC-61', 1, 'S', 1, 10, DATE '2016-11-01', 300, 0)",
        "INSERT INTO ZORDA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ID_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, APROVADO) VALUES (611, 61, 2016, 61, 502, 1000000, 0, 10, 100, 1)",
        "INSERT INTO ZORDA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ID_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, APROVADO) VALUES (612, 61, 2016, 61, 502, 1000000, 0, 10, 200, 1)",
        "INSERT INTO ZORDA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, TIPO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO) VALUES (611, 611, 2, 41, 81)",
        "INSERT INTO ZORDA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, TIPO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO) VALUES (612, 612, 2, 42, 81)",
    };
    for (const char* s : cadastro) host.execute(QString::fromUtf8(s));
    // Material, stock unit, unit of the conversion row and its factor. Only 501 has a real
    // conversion, factor 25 between SC and KG; the others convert one to one.
    const struct {
      int material;
      const char* unidade;
      const char* conversao;
      double fator;
    } materiais[] = {{501, "KG", "SC", 25}, {502, "PAR", "PAR", 1}, {590, "UN", "UN", 1}, {591, "UN", "UN", 1}};
    // Gives each material its master row, a stock row in warehouse 3 (inserted with the rows
    // above) and one unit conversion.
    for (const auto& m : materiais) {
      host.execute(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO)"
                                  " VALUES (%1, 'Material %1', '%2', 3)")
                       .arg(m.material)
                       .arg(QLatin1String(m.unidade)));
      host.execute(QStringLiteral("INSERT INTO ZORDA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL) VALUES (3, %1)").arg(m.material));
      // 502 alone is marked for direct application; it is the material of both order lines, so it
      // is the one whose cost the purchase requests split.
      if (m.material == 502) host.execute(QStringLiteral("UPDATE ZORDA_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 502"));
      // The factor is a double, but arg() writes it in its shortest form, so 501 gets 25 and not
      // 25.000000.
      host.execute(QStringLiteral("INSERT INTO ZORDA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO,"
                                  " UNIDADE_DEFAULT) VALUES (%1, '%2', %3, 0)")
                       .arg(m.material)
                       .arg(QLatin1String(m.conversao))
                       .arg(m.fator));
    }
    for (const char* u : {"KG", "SC", "PAR", "UN"})
      host.execute(QStringLiteral("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('%1', '%1')").arg(QLatin1String(u)));
    // Table, value in the document, value on entry. The same source value can map differently by
    // table: '000' stays '000' in DEPARA_SITUACAO_TRIBUTARIA but becomes '049' in the IPI table.
    const char* mapeamentos[][3] = {{"DEPARA_NATUREZA_OPERACAO", "5102", "1102"}, {"DEPARA_NATUREZA_OPERACAO", "6102", "2102"},
                                    {"DEPARA_NATUREZA_OPERACAO", "5353", "1353"}, {"DEPARA_SITUACAO_TRIBUTARIA", "000", "000"},
                                    {"DEPARA_SITUACAO_TRIBUTARIA", "120", "090"}, {"DEPARA_SITUACAO_TRIBUTARIA", "00", "000"},
                                    {"DEPARA_SITUACAO_TRIBUTARIA_IPI", "050", "000"}, {"DEPARA_SITUACAO_TRIBUTARIA_IPI", "000", "049"},
                                    {"DEPARA_ST_PIS_COFINS", "02", "50"}, {"DEPARA_ST_PIS_COFINS", "06", "70"}};
    // Incremented before use, so the rows get ids from 1001 up, unique across the four tables.
    int id = 1000;
    // The insert names no columns and relies on the table order id, category, from, to. The first
    // row becomes DEPARA_NATUREZA_OPERACAO (1001, 1, '5102', '1102').
    for (const auto& m : mapeamentos)
      host.execute(QStringLiteral("INSERT INTO ZORDA_MAT.%1 VALUES (%2, 1, '%3', '%4')")
                       .arg(QLatin1String(m[0]))
                       .arg(++id)
                       .arg(QLatin1String(m[1]), QLatin1String(m[2])));
    scope = std::make_unique<zorda::ui::TApplication::Scope>(&app);
    // The forms reach the database through this global data module, so it has to be in place
    // before the first import creates a form.
    auto* dm = new zorda::framework::TDataModule_Library(&app);
    zorda::framework::DataModule_Library = dm;
    // Shares the session opened above rather than opening a second one, so the settings and
    // company chosen there also hold for the forms.
    dm->Database1.adopt(host.handle());
  }
};

// Points at the Base local to main, which sets it before running the benchmarks; base() must not
// be called earlier, as it dereferences without a check.
Base* g_base = nullptr;

// The fixture as a document no invoice holds yet: the number `numero` in its identification (`marca`,
// "nNF" or "nCT") and in its access key, whose check digit (the key's and the identification's cDV)
// is worked out again. The rest of the document stays as it is.
QByteArray comNumero(const QByteArray& xml, const char* marca, qint64 numero) {
  QString texto = QString::fromUtf8(xml);
  // The document must carry an Id of this form: the captured key is the search text for the
  // replacement below and supplies every digit that is kept.
  const QRegularExpressionMatch id = QRegularExpression(QStringLiteral("Id=\"(?:NFe|CTe)(\\d{44})\"")).match(texto);
  const QString antiga = id.captured(1);
  // Positions 0 to 24 and 34 to 42 of the old key are kept and the nine between them take the
  // number, padded with zeros: 4568 becomes 000004568. That gives the 43 digits the check digit is
  // computed from.
  const QString sem = antiga.left(25) + QStringLiteral("%1").arg(numero, 9, 10, QLatin1Char('0')) + antiga.mid(34, 9);
  const QChar digito = zorda::rotinas::DigitoChaveAcesso(sem);
  // Replaces the key wherever the document repeats it, not only in the Id attribute, so all copies
  // agree.
  texto.replace(antiga, sem + digito);
  const QString tag = QLatin1String(marca);
  // The tag takes the plain number without padding, for example <nNF>4568</nNF>, unlike the nine
  // digits in the key.
  texto.replace(QRegularExpression(QStringLiteral("<%1>\\d+</%1>").arg(tag)), QStringLiteral("<%1>%2</%1>").arg(tag).arg(numero));
  texto.replace(QRegularExpression(QStringLiteral("<cDV>\\d</cDV>")), QStringLiteral("<cDV>%1</cDV>").arg(digito));
  return texto.toUtf8();
}

Base& base() {
  return *g_base;
}

// Parses the same unchanged bytes in each iteration; nothing is stored, so no new number is
// needed. DoNotOptimize keeps the compiler from dropping a result nobody uses.
void leitura(benchmark::State& state, const QByteArray& xml, TipoDocumento tipo) {
  for (auto _ : state) {
    DocumentoFornecedor d = lerDocumentoFornecedor(xml, tipo, QStringLiteral("bench.xml"), LimitesDocumentoFornecedor{});
    benchmark::DoNotOptimize(d);
  }
}

// numero: the next document number of the supplier's series, one not posted yet (the import refuses
// a key or a number it already holds), carried on across the runs of the same benchmark.
void importacao(benchmark::State& state, const QByteArray& xml, const QString& especie, const char* marca, qint64& numero) {
  Base& b = base();
  for (auto _ : state) {
    // Renumbering is the benchmark's own work, so the clock is stopped for it. The increment comes
    // first: an NF-e run starts at 4568 and a CT-e run at 313.
    state.PauseTiming();
    const QByteArray documento = comNumero(xml, marca, ++numero);
    state.ResumeTiming();
    zorda::ui::ScriptedMessages script;
    // Registered before the form does anything, so the success message finds its expectation
    // waiting. It contains the number, so success reported for another document does not match.
    script.expectMessage(QStringLiteral("Documento %1 - Dados Importados com sucesso.").arg(numero));
    // Creating the form and freeing it both fall inside the timed part, as each document gets a
    // form of its own.
    auto* form = new TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(&b.app);
    form->CodigoEmpresa = 1;
    form->UfEmpresa = QStringLiteral("GO");
    form->nEspecie = especie;
    // Company, state, kind and document have to be set before ExecutaWS, which works from them.
    form->XMLDocument1 = {documento, QStringLiteral("bench.xml")};
    form->ExecutaWS(especie);
    form->FormShow(form);
    form->edt_DataEmi->setDate(QDate(2016, 11, 8));
    form->edt_Data->setDate(QDate(2016, 11, 10));
    // The change and exit handlers are called by hand, since no user is moving through the fields.
    // The entry date, 10 November, follows the emission date, 8 November, and both follow the
    // order's date, 1 November 2016.
    form->edt_Data->OnChange(form->edt_Data);
    form->edt_CategoriaEntrada->setText(QStringLiteral("1"));
    form->edt_CategoriaEntradaExit();
    // Year and number of the order inserted in Base. The CT-e is freight and lists no order.
    if (especie == QLatin1String("NFE")) form->Memo_OrdemCompra->setLines({QStringLiteral("2016/61")});
    try {
      form->B_GravaClick(form->B_Grava);
    } catch (const std::exception& e) {
      // This path leaves the loop and never reaches the Free at the end of the body, so the form
      // is released here.
      form->Free();
      state.SkipWithError(e.what());
      break;
    }
    // An import can return without an exception and still not have succeeded. A non-empty verify()
    // means the expected message did not come as scripted, and the result is marked as an error
    // instead of being counted as a time.
    if (!script.verify().isEmpty()) state.SkipWithError(qPrintable(script.verify()));
    form->Free();
  }
}

void BM_LeituraNFe310(benchmark::State& state) { leitura(state, base().nfe, TipoDocumento::NFe); }
void BM_LeituraCTe200(benchmark::State& state) { leitura(state, base().cte, TipoDocumento::CTe); }
void BM_ImportaNFe310(benchmark::State& state) {
  // Static, because the database outlives a single call: if the library calls the benchmark again,
  // numbering goes on after the last posted document. Each kind has its own counter.
  static qint64 numero = 4567;
  importacao(state, base().nfe, QStringLiteral("NFE"), "nNF", numero);
}
void BM_ImportaCTe200(benchmark::State& state) {
  static qint64 numero = 312;
  importacao(state, base().cte, QStringLiteral("CTE"), "nCT", numero);
}

// The fixed count keeps the number of posted documents the same in each run and adds the
// "/iterations:1000" suffix that main looks for.
BENCHMARK(BM_LeituraNFe310)->Iterations(kDocumentos)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImportaNFe310)->Iterations(kDocumentos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeituraCTe200)->Iterations(kDocumentos)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImportaCTe200)->Iterations(kDocumentos)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  zorda::bench::Program program(argc, argv);
  // Checked before Base is built, so a mistyped option costs no database.
  if (program.badArguments()) return 1;
  // A local of main, so it outlives run() and finish() and removes its temporary folder on return.
  Base b;
  g_base = &b;
  const auto& rep = program.run();
  printRatio(rep, "NF-e 3.10: the import's invisible sequence / reading alone (aim <= 8x)", "BM_ImportaNFe310/iterations:1000", "BM_LeituraNFe310/iterations:1000",
             "8");
  printRatio(rep, "CT-e 2.00: the import's invisible sequence / reading alone (aim <= 8x)", "BM_ImportaCTe200/iterations:1000", "BM_LeituraCTe200/iterations:1000",
             "8");
  program.finish();
  return 0;
}
