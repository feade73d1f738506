// Freight letters of subcontracted trips (ppCartaFrete): first prints are recorded in
// ZORDA_FIS.CTE_CARTA_FRETE_EMISSAO; a letter printed before comes out again as a copy marked
// "Sem Valor" unless the user holds the second-copy right and clears "Modo Rascunho.".
#include "edoc/U_eDoc.h"
#include "edoc/U_eDoc_RelatorioItens.h"

#include "edoc/U_eDoc_CartaFrete_sql.h"
#include "framework/U_ZORDA.h"
#include "platform/data/datasetrowsource.h"
#include "platform/ui/controls.h"
#include "platform/ui/messages.h"

#include <QSet>

namespace zorda::edoc {

using zorda::printing::ReportItem;

namespace {

// Builds the freight letter report once, then runs it over two queries: one for letters going out
// for the first time and one for letters already printed. imprimeCartaFrete sorts the selected
// CT-es into two ID lists, reopens both queries and outputs each non-empty one, leaving the
// already printed letters to reimprimirCartaFrete. Both runs share the same report object, so the
// data source and the "Sem Valor" marks have to be set before each output. The report's own
// handlers fill in the logo, memos, title and header visibility at print time, reading the row the
// chosen query stands on.
const QString kValor = QStringLiteral("#,0.00");
// The sections stack in one detail band at offsets 0, 94 and 188. The lowest item of the first
// section starts at 86 and is 4 high, so a value under 90 would make it run into the second
// section.
constexpr double kSecao = 94;  // height of each of the three sections (mm)

using relatorio::fonte;

ReportItem rotulo(const QString& nome, double x, double y, double w, const QString& texto, int pontos = 7, bool negrito = false) {
  return fonte(ReportItem::label(nome, QRectF(x, y, w, 4), texto), pontos, negrito);
}

// A field with a format is right-aligned so that amounts line up in a column; one without a format
// is left-aligned as text. QUANTIDADE, which is given no format, therefore prints on the left.
ReportItem dado(const QString& nome, double x, double y, double w, const QString& campo, const QString& formato = QString()) {
  return fonte(ReportItem::dataField(nome, QRectF(x, y, w, 4), campo, formato), 7, false,
               formato.isEmpty() ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
}

// The issuer's header of one section (s = 1, 2, 3): logo, name, CNPJ, registration, address, CEP.
void cabecalho(zorda::printing::ReportBand& b, int s, double y) {
  // The section number becomes the suffix of each item name, as in ppImageLogo2. itensCabecalho,
  // marcasSemValor and the logo handler rebuild these names to find the items, so a rename here
  // has to be repeated there.
  const QString n = QString::number(s);
  // The picture starts with an empty image; the detail band's beforePrint handler puts the logo
  // in.
  b.add(ReportItem::picture(QStringLiteral("ppImageLogo") + n, QRectF(0, y, 30, 16), QImage()));
  b.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextEmitenteNome") + n, QRectF(32, y, 100, 5),
                                    QStringLiteral("EMITENTE_RAZAO_SOCIAL")),
              9, true));
  b.add(rotulo(QStringLiteral("ppLabelCnpj") + n, 32, y + 5, 12, QStringLiteral("CNPJ")));
  b.add(dado(QStringLiteral("ppDBTextEmitenteCnpj") + n, 44, y + 5, 40, QStringLiteral("EMITENTE_CNPJ")));
  b.add(rotulo(QStringLiteral("ppLabelInscricao") + n, 86, y + 5, 22, QStringLiteral("Inscr. Estadual")));
  b.add(dado(QStringLiteral("ppDBTextEmitenteInscricao") + n, 108, y + 5, 30, QStringLiteral("EMITENTE_INSCRICAO")));
  b.add(rotulo(QStringLiteral("ppLabelEndereco") + n, 32, y + 9, 14, QStringLiteral("Endereço")));
  b.add(dado(QStringLiteral("ppDBTextEmitenteEndereco") + n, 46, y + 9, 90, QStringLiteral("EMITENTE_LOGRADOURO_COMPLETO")));
  b.add(rotulo(QStringLiteral("ppLabelCep") + n, 32, y + 13, 14, QStringLiteral("CEP")));
  b.add(dado(QStringLiteral("ppDBTextEmitenteCep") + n, 46, y + 13, 90, QStringLiteral("EMITENTE_CEP_COMPLETO")));
  b.add(fonte(ReportItem::label(QStringLiteral("pplblSemValor") + n, QRectF(60, y + 30, 80, 20), QStringLiteral("Sem Valor")), 36, true,
              Qt::AlignCenter));
  // The mark is built hidden and marcasSemValor decides before each output whether it shows.
  b.item(QStringLiteral("pplblSemValor") + n)->visible = false;
}

// One deduction line: caption and value.
void deducao(zorda::printing::ReportBand& b, const QString& nome, double x, double y, const QString& texto, const QString& campo) {
  b.add(rotulo(QStringLiteral("ppLabel") + nome, x, y, 45, texto));
  // An empty campo gives a caption with no value beside it, as for "Diferença" and the missing
  // goods line.
  if (!campo.isEmpty())
    b.add(dado(QStringLiteral("ppDBText") + nome, x + 45, y, 30, campo, kValor));
}

}  // namespace

// The names of the header items the header rule shows or hides in each section.
static QStringList itensCabecalho() {
  // Ten names for each of the three sections plus three single captions give 33 names.
  // pplblcontrato is left out on purpose of the list's use: cartaFreteAntesImprimir gives it a
  // different visibility rule.
  QStringList l;
  for (const QString& n : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")})
    for (const char* i : {"ppImageLogo", "ppDBTextEmitenteNome", "ppLabelCnpj", "ppDBTextEmitenteCnpj", "ppLabelInscricao",
                          "ppDBTextEmitenteInscricao", "ppLabelEndereco", "ppDBTextEmitenteEndereco", "ppLabelCep", "ppDBTextEmitenteCep"})
      l << QString::fromLatin1(i) + n;
  l << QStringLiteral("ppLabel278") << QStringLiteral("ppLabelAdiantamentoFrete") << QStringLiteral("ppLabelMotoristaVia");
  return l;
}

// Creates the queries, their row sources and the report layout on the first call; later calls
// return at once and reuse them. Anything that differs from one output to the next therefore has
// to be set outside this method, in the callers or in the beforePrint handlers.
void TF_eDoc::montarCartaFrete() {
  if (ppCartaFrete)
    return;
  // The numbers 6 and 5 match the ID lists that imprimeCartaFrete clears and fills: 6 takes CT-es
  // not yet printed, 5 those with IMPRESSA equal to 1. Changing a number in one place only would
  // separate a query from its list.
  Q_CartaFrete = zorda::framework::novaQuery(sql::cartaFrete(6));
  Q_CartaFrete->name = QStringLiteral("Q_CartaFrete");
  Q_CartaFreteImpressa = zorda::framework::novaQuery(sql::cartaFrete(5));
  Q_CartaFreteImpressa->name = QStringLiteral("Q_CartaFreteImpressa");
  DS_CartaFrete = std::make_unique<zorda::data::DataSetRowSource>(*Q_CartaFrete);
  dsCartaFreteImpressa = std::make_unique<zorda::data::DataSetRowSource>(*Q_CartaFreteImpressa);

  // The report is assigned after the queries and row sources exist. If creating one of them
  // throws, ppCartaFrete stays empty and the next call builds everything again.
  ppCartaFrete = std::make_shared<zorda::printing::Report>();
  zorda::printing::Report* rel = ppCartaFrete.get();
  rel->title = QStringLiteral("Carta Frete");
  rel->data = DS_CartaFrete.get();

  zorda::printing::ReportGroup g;
  g.name = QStringLiteral("ppGroupCartaFrete");
  // A new value in LINHA starts a new page, which is how one letter with two drivers comes out as
  // two pages.
  g.field = QStringLiteral("LINHA");
  g.newPage = true;
  rel->groups.append(g);

  // All three sections sit in this one band, so each row of the query prints the letter, the
  // composition and the driver's copy together.
  auto& d = rel->detail;
  d.name = QStringLiteral("ppDetailBand7");
  d.height = 3 * kSecao;

  // The letter.
  double y = 0;
  cabecalho(d, 1, y);
  d.add(fonte(ReportItem::label(QStringLiteral("pplblcontrato"), QRectF(140, y, 57, 6), QStringLiteral("CARTA")), 12, true, Qt::AlignCenter));
  d.add(fonte(ReportItem::label(QStringLiteral("ppLabel278"), QRectF(140, y + 6, 57, 4), QStringLiteral("RODOVIARIO DE BENS")), 7, true,
              Qt::AlignCenter));
  d.add(rotulo(QStringLiteral("ppLabelNumero"), 140, y + 11, 8, QStringLiteral("Nº")));
  d.add(dado(QStringLiteral("ppDBTextNumeroCarta"), 148, y + 11, 49, QStringLiteral("NUMERO_CARTA_FRETE")));
  d.add(rotulo(QStringLiteral("ppLabelEmissao"), 140, y + 15, 18, QStringLiteral("Emissão")));
  d.add(dado(QStringLiteral("ppDBTextEmissao"), 158, y + 15, 39, QStringLiteral("DATA_EMISSAO")));
  d.add(rotulo(QStringLiteral("ppLabelMercadoria"), 0, y + 18, 197,
               QStringLiteral("M E R C A D O R I A    T R A N S P O R T A D A "), 7, true));
  d.add(dado(QStringLiteral("ppDBTextProduto"), 0, y + 22, 70, QStringLiteral("PRODUTO_PREDOMINANTE")));
  d.add(dado(QStringLiteral("ppDBTextQuantidade"), 70, y + 22, 40, QStringLiteral("QUANTIDADE")));
  d.add(dado(QStringLiteral("ppDBTextNotaFiscal"), 110, y + 22, 55, QStringLiteral("NOTA_FISCAL")));
  d.add(dado(QStringLiteral("ppDBTextValorCarga"), 165, y + 22, 32, QStringLiteral("VALOR_TOTAL_CARGA"), kValor));
  d.add(rotulo(QStringLiteral("ppLabelColeta"), 0, y + 27, 28, QStringLiteral("Local de Coleta")));
  d.add(dado(QStringLiteral("ppDBTextExpedidor"), 28, y + 27, 169, QStringLiteral("EXPEDIDOR")));
  d.add(rotulo(QStringLiteral("ppLabelEntrega"), 0, y + 31, 28, QStringLiteral("Local de Entrega")));
  d.add(dado(QStringLiteral("ppDBTextRecebedor"), 28, y + 31, 169, QStringLiteral("RECEBEDOR")));
  d.add(rotulo(QStringLiteral("ppLabelPagador"), 0, y + 35, 28, QStringLiteral("Cliente Pagador")));
  d.add(dado(QStringLiteral("ppDBTextTomador"), 28, y + 35, 169, QStringLiteral("TOMADOR_RAZAO_SOCIAL")));
  // Driver, owner and vehicles.
  d.add(rotulo(QStringLiteral("ppLabelMotorista"), 0, y + 40, 28, QStringLiteral("Motorista"), 7, true));
  const std::pair<const char*, const char*> motorista[] = {{"MotoristaNome", "MOTORISTA_NOME"}, {"MotoristaCpf", "MOTORISTA_CPF"},
                                                          {"MotoristaRg", "MOTORISTA_RG"},     {"MotoristaFone", "MOTORISTA_FONE"},
                                                          {"MotoristaCidade", "MOTORISTA_CIDADE"}, {"MotoristaUf", "MOTORISTA_UF"},
                                                          {"MotoristaCnh", "MOTORISTA_CNH"}, {"MotoristaValidadeCnh", "MOTORISTA_VALIDADE_CNH"},
                                                          {"NumeroPis", "NUMERO_PIS"}};
  // Fills a grid of three columns, row by row. The integer division i / 3 picks the row before the
  // multiplication: for i = 4 the field lands at x = 65 and y + 48, the middle of the second row.
  // The bound 9 has to follow the size of the table above.
  for (int i = 0; i < 9; ++i)
    d.add(dado(QStringLiteral("ppDBText") + QString::fromLatin1(motorista[i].first), (i % 3) * 65.0, y + 44 + (i / 3) * 4.0, 64,
               QString::fromLatin1(motorista[i].second)));
  d.add(rotulo(QStringLiteral("ppLabelProprietario"), 0, y + 57, 40, QStringLiteral("Proprietário"), 7, true));
  const std::pair<const char*, const char*> dono[] = {{"SubcontratadoNome", "SUBCONTRATADO_NOME"},
                                                      {"SubcontratadoCpfCnpj", "SUBCONTRATADO_CPF_CNPJ"},
                                                      {"SubcontratadoRgInscricao", "SUBCONTRATADO_RG_INSCRICAO"},
                                                      {"SubcontratadoEndereco", "SUBCONTRATADO_ENDERECO"},
                                                      {"SubcontratadoCidade", "SUBCONTRATADO_CIDADE"},
                                                      {"SubcontratadoUf", "SUBCONTRATADO_UF"},
                                                      {"SubcontratadoFone", "SUBCONTRATADO_FONE"}};
  // Same grid with seven fields. The last one, i = 6, stands alone in the third row at y + 69 and
  // ends at y + 73, just above the vehicles caption at y + 74.
  for (int i = 0; i < 7; ++i)
    d.add(dado(QStringLiteral("ppDBText") + QString::fromLatin1(dono[i].first), (i % 3) * 65.0, y + 61 + (i / 3) * 4.0, 64,
               QString::fromLatin1(dono[i].second)));
  d.add(rotulo(QStringLiteral("ppLabelVeiculos"), 0, y + 74, 40, QStringLiteral("Veículos"), 7, true));
  // Four vehicles side by side, 49 apart. The number is added to both the item name and the field
  // name, so the query has to supply NUMERO_PLACA1 to NUMERO_PLACA4 and likewise for the other
  // three fields.
  for (int v = 1; v <= 4; ++v) {
    const QString n = QString::number(v);
    const double x = (v - 1) * 49.0;
    d.add(dado(QStringLiteral("ppDBTextPlaca") + n, x, y + 78, 48, QStringLiteral("NUMERO_PLACA") + n));
    d.add(dado(QStringLiteral("ppDBTextMarca") + n, x, y + 82, 48, QStringLiteral("MARCA_VEICULO") + n));
    d.add(dado(QStringLiteral("ppDBTextCidadePlaca") + n, x, y + 86, 38, QStringLiteral("CIDADE_PLACA") + n));
    d.add(dado(QStringLiteral("ppDBTextUfPlaca") + n, x + 38, y + 86, 10, QStringLiteral("UF_PLACA") + n));
  }
  d.add(rotulo(QStringLiteral("ppLabelValorFrete"), 140, y + 40, 30, QStringLiteral("Valor do Frete")));
  d.add(dado(QStringLiteral("ppDBTextValorFrete"), 170, y + 40, 27, QStringLiteral("TOTAL_SUBCONTRATACAO"), kValor));
  d.add(rotulo(QStringLiteral("ppLabelAdiantamento"), 140, y + 44, 30, QStringLiteral("Adiantamento de Frete")));
  d.add(dado(QStringLiteral("ppDBTextAdiantamento"), 170, y + 44, 27, QStringLiteral("SUBCONTRATADO_ADIANTAMENTO"), kValor));
  // The three memos are created empty. Their text depends on whether the letter has a CIOT, so
  // cartaFreteAntesImprimir writes it at print time.
  d.add(fonte(ReportItem::memo(QStringLiteral("ppMemo3"), QRectF(140, y + 50, 57, 14), QString(), false), 7, true));

  // The freight composition by arrival weight.
  y = kSecao;
  cabecalho(d, 2, y);
  d.add(fonte(ReportItem::label(QStringLiteral("ppLabelAdiantamentoFrete"), QRectF(140, y, 57, 5), QStringLiteral("ADIANTAMENTO DE FRETE")),
              9, true, Qt::AlignCenter));
  d.add(rotulo(QStringLiteral("ppLabelComposicaoPeso"), 0, y + 18, 197,
               QStringLiteral("C O M P O S I Ç Ã O   D O   D O   F R E T E   -   P E S O   C H E G A D A "), 7, true));
  deducao(d, QStringLiteral("FreteCombinado"), 0, y + 23, QStringLiteral("Frete Combinando R$"), QStringLiteral("VALOR_COMBINADO"));
  d.add(rotulo(QStringLiteral("ppLabelPesoChegada"), 0, y + 27, 45, QStringLiteral("Peso Chegada")));
  d.add(dado(QStringLiteral("ppDBTextPesoChegada"), 45, y + 27, 30, QStringLiteral("QUANTIDADE_ENTREGUE"), QStringLiteral("#,0.000")));
  d.add(rotulo(QStringLiteral("ppLabelTolerancia"), 0, y + 31, 45, QStringLiteral("Tolerância %")));
  d.add(dado(QStringLiteral("ppDBTextTolerancia"), 45, y + 31, 30, QStringLiteral("PERCENTUAL_TOLERANCIA"), kValor));
  deducao(d, QStringLiteral("Diferenca"), 0, y + 35, QStringLiteral("Diferença"), QString());
  deducao(d, QStringLiteral("Quebras"), 0, y + 39, QStringLiteral("Descontar Quebras"), QString());
  const std::pair<const char*, const char*> deducoes[] = {{"( - ) Seguro", "VALOR_SEGURO"},
                                                          {"( - ) SEST/SENAT", "VALOR_SISTSENAT"},
                                                          {"( - ) Pedagio", "VALOR_PEDAGIO"},
                                                          {"( - ) Outros", "OUTROS_DESCONTOS"},
                                                          {"( - ) IRRF", "VALOR_IRRF"},
                                                          {"( - ) INSS", "VALOR_INSS"},
                                                          {"( - ) Falta Mercadorias Kg", ""},
                                                          {"( - ) Adiantamento", "SUBCONTRATADO_ADIANTAMENTO"}};
  // The deductions run down from y + 23 in steps of 4, so the eighth is at y + 51 and leaves a gap
  // before the balance at y + 57. Items are named by position (Deducao1 to Deducao8), so inserting
  // an entry in the table renames those after it.
  for (int i = 0; i < 8; ++i)
    deducao(d, QStringLiteral("Deducao%1").arg(i + 1), 100, y + 23 + i * 4.0, QString::fromUtf8(deducoes[i].first),
            QString::fromLatin1(deducoes[i].second));
  deducao(d, QStringLiteral("SaldoReceber"), 100, y + 57, QStringLiteral("Saldo a Receber"), QStringLiteral("SALDO_RECEBER"));
  d.add(fonte(ReportItem::memo(QStringLiteral("ppMemo1"), QRectF(0, y + 62, 197, 14), QString(), false), 7, true));

  // The driver's copy.
  y = 2 * kSecao;
  cabecalho(d, 3, y);
  d.add(fonte(ReportItem::label(QStringLiteral("ppLabelMotoristaVia"), QRectF(140, y, 57, 5), QStringLiteral("MOTORISTA")), 9, true,
              Qt::AlignCenter));
  d.add(rotulo(QStringLiteral("ppLabelComposicaoMotorista"), 0, y + 18, 197,
               QStringLiteral("C O M P O S I Ç Ã O   D O   D O   F R E T E   -   M O T O R I S T A"), 7, true));
  deducao(d, QStringLiteral("FreteMotorista"), 0, y + 23, QStringLiteral("Valor do Frete"), QStringLiteral("TOTAL_SUBCONTRATACAO"));
  const std::pair<const char*, const char*> motoristaDeducoes[] = {{"(-) Seguro", "VALOR_SEGURO"},
                                                                   {"(-) SEST/SENAT", "VALOR_SISTSENAT"},
                                                                   {"(-) Pedagio", "VALOR_PEDAGIO"},
                                                                   {"(-) Outros", "OUTROS_DESCONTOS"},
                                                                   {"(-) Imp Renda na Fonte", "VALOR_IRRF"},
                                                                   {"(-) INSS", "VALOR_INSS"},
                                                                   {"(-) Falta Mercadorias kg", ""}};
  // These items need the DeducaoMotorista prefix because they share the band with the Deducao
  // items of the second section, and items are looked up by name.
  for (int i = 0; i < 7; ++i)
    deducao(d, QStringLiteral("DeducaoMotorista%1").arg(i + 1), 100, y + 23 + i * 4.0, QString::fromLatin1(motoristaDeducoes[i].first),
            QString::fromLatin1(motoristaDeducoes[i].second));
  d.add(fonte(ReportItem::memo(QStringLiteral("ppMemo2"), QRectF(0, y + 55, 197, 14), QString(), false), 7, true));

  // ppDetailBand7BeforePrint: the company logo into the three images, once.
  d.beforePrint = [this](zorda::printing::ReportBand& b) {
    // The flag is set before the logo is loaded, so a failed load is not tried again for each row.
    // The exception is swallowed and the letter prints with an empty picture.
    if (logoCartaFrete_)
      return;
    logoCartaFrete_ = true;
    QImage logo;
    try {
      logo = zorda::framework::CarregaLogotipo();
    } catch (const std::exception&) {
    }
    for (const char* n : {"ppImageLogo1", "ppImageLogo2", "ppImageLogo3"})
      for (zorda::printing::Report* r : {ppCartaFrete.get()})
        if (ReportItem* i = r->detail.item(QString::fromLatin1(n)))
          i->image = logo;
    (void)b;
  };

  // ppCartaFreteBeforePrint: the memos and the title by the current letter's CIOT, then the header rule.
  rel->beforePrint = [this, rel] { cartaFreteAntesImprimir(*rel); };
}

// Rewrites the texts and visibility completely on each run, because the report object still
// carries what the previous output left in it.
void TF_eDoc::cartaFreteAntesImprimir(zorda::printing::Report& rel) {
  auto& d = rel.detail;
  // The report's current data source tells which of the two queries is being output, so
  // saidaCartaFrete has to set it before printing starts.
  zorda::data::Query& q = rel.data == DS_CartaFrete.get() ? *Q_CartaFrete : *Q_CartaFreteImpressa;
  // Reads the row the query is on at this moment, which is why the callers go back to the first
  // row before output. An empty query or a value of blanks counts as having no CIOT.
  const QString ciot = q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("REGISTRO_CIOT")).asString().trimmed();
  const bool comCiot = !ciot.isEmpty();
  // The item is used without a null check, so the memo names have to match those created in
  // montarCartaFrete.
  auto memo = [&](const char* nome, const QStringList& linhas) { d.item(QString::fromLatin1(nome))->text = linhas.join(u'\n'); };
  for (const char* m : {"ppMemo1", "ppMemo2", "ppMemo3"})
    memo(m, {});
  if (comCiot) {
    const QStringList linhas{QStringLiteral("A T E N Ç Ã O"), QStringLiteral("NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS"),
                             QStringLiteral("REGISTRO NO CIOT: ") + ciot};
    for (const char* m : {"ppMemo3", "ppMemo1", "ppMemo2"})
      memo(m, linhas);
    d.item(QStringLiteral("pplblcontrato"))->text = QStringLiteral("CONTRATO DE TRANSPORTES");
    d.item(QStringLiteral("ppLabel278"))->text = QStringLiteral("RODOVIÁRIO DE BENS");
  } else {
    memo("ppMemo3", {QStringLiteral("A T E N Ç Ã O"), QStringLiteral("VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS"),
                     QStringLiteral("EM ATÉ 10 DIAS DA EMISSÃO")});
    d.item(QStringLiteral("pplblcontrato"))->text = QStringLiteral("CARTA FRETE");
    memo("ppMemo1", {QStringLiteral("A T E N Ç Ã O"), QStringLiteral("NO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,"),
                     QStringLiteral("PLACA E DADOS DO MOTORISTA")});
    d.item(QStringLiteral("ppLabel278"))->text = QString();
    memo("ppMemo2", {QStringLiteral("A T E N Ç Ã O"), QStringLiteral("NÃO VALE PARA RECEBIMENTO DE FRETE")});
  }
  // The header rule of the current CT-e's carrier.
  bool retirar = false;
  // With no CT-e query open, or an empty one, retirar stays false and the full header prints. The
  // same holds when the parameter is missing, null or anything other than 1.
  if (Q_CTeSelecionado.isActive() && !Q_CTeSelecionado.isEmpty()) {
    const QVariant v = zorda::framework::RetornaValor(
        QStringLiteral("ZORDA_VEN.PARAMETROS"), QStringLiteral("RETIRAR_CABECALHO_CARTA_FRETE"), QStringLiteral("SEQUENCIAL_TRANSPORTADORA"),
        QString(), Q_CTeSelecionado.fieldByName(QStringLiteral("EMITENTE_ID_ENTIDADE")).asVariant());
    retirar = v.isValid() && !v.isNull() && v.toInt() == 1;
  }
  // The title depends on retirar alone, while the other header items also depend on the CIOT. With
  // retirar set and a CIOT present, the logo and issuer data show but the title is hidden; with
  // retirar set and no CIOT, both are hidden. Without retirar, everything shows.
  d.item(QStringLiteral("pplblcontrato"))->visible = !retirar;
  for (const QString& n : itensCabecalho())
    if (ReportItem* i = d.item(n))
      i->visible = retirar ? comCiot : true;
}

// Needs the report to exist, so montarCartaFrete has to run first. The setting stays on the shared
// report until the next call, so both output paths set it explicitly.
void TF_eDoc::marcasSemValor(bool visivel) {
  for (const char* n : {"pplblSemValor1", "pplblSemValor2", "pplblSemValor3"})
    ppCartaFrete->detail.item(QString::fromLatin1(n))->visible = visivel;
}

// Switches the shared report to the given source before running it; cartaFreteAntesImprimir relies
// on that switch to pick its query.
void TF_eDoc::saidaCartaFrete(zorda::printing::ReportRowSource* fonte, bool p_imprimir) {
  ppCartaFrete->data = fonte;
  if (p_imprimir)
    ppCartaFrete->print();
  else
    ppCartaFrete->preview();
}

void TF_eDoc::registrarEmissaoCartaFrete(double sequencial_carta_frete) {
  // qryImpressaocartaFrete: one row per print, written at once.
  if (!qryImpressaocartaFrete)
    qryImpressaocartaFrete = zorda::framework::novaQuery(QStringLiteral(
        "INSERT INTO ZORDA_FIS.CTE_CARTA_FRETE_EMISSAO (ID_CTE_CARTA_FRETE_EMISSAO, ID_CTE_CARTA_FRETE, SEQUENCIAL_CARTA_FRETE,"
        " USUARIO, DATA) VALUES (:ID_CTE_CARTA_FRETE_EMISSAO, :ID_CTE_CARTA_FRETE, :ID_CTE_CARTA_FRETE, :USUARIO, :DATA)"));
  auto& q = *qryImpressaocartaFrete;
  q.paramByName(QStringLiteral("ID_CTE_CARTA_FRETE_EMISSAO"))
      .setAsFloat(zorda::framework::ProximoSequencial(QStringLiteral("ZORDA_FIS.SQ_CTE_CARTA_FRETE_EMISSAO")));
  q.paramByName(QStringLiteral("ID_CTE_CARTA_FRETE")).setAsFloat(sequencial_carta_frete);
  q.paramByName(QStringLiteral("USUARIO")).setAsString(zorda::framework::RetornaUsuario());
  q.paramByName(QStringLiteral("DATA")).setAsDateTime(zorda::framework::RetornaDataServidor());
  q.execSql();
}

// One print record per letter output: a letter with two drivers prints two pages but is one print.
void TF_eDoc::registrarEmissoes(zorda::data::Query& cartas) {
  QSet<qint64> registradas;
  for (cartas.first(); !cartas.eof(); cartas.next()) {
    const double seq = cartas.fieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE")).asFloat();
    if (!registradas.contains(qint64(seq))) {
      registradas.insert(qint64(seq));
      registrarEmissaoCartaFrete(seq);
    }
  }
}

void TF_eDoc::imprimeCartaFrete(bool p_imprimir) {
  // Both ID lists are emptied first; otherwise CT-es from an earlier run would be printed again
  // with the new selection.
  zorda::framework::LimpaClausulaIn(5);
  zorda::framework::LimpaClausulaIn(6);
  habilitarBotoes(false, false);
  // The destructor enables the buttons again on every way out, including the early return for an
  // empty selection and an exception from a query or the printing.
  struct Volta {
    TF_eDoc* f;
    ~Volta() { f->habilitarBotoes(true, false); }
  } volta{this};
  zorda::data::Query& sel = selecionarCTe();
  if (sel.isEmpty()) {
    MessageDlg(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  for (sel.first(); !sel.eof(); sel.next()) {
    // Authorisation is demanded only where FORMA_EMISSAO is 1; with other values the CT-e goes on
    // whatever its SITUACAO. A rejected CT-e gets a warning and is skipped, and the rest of the
    // selection is still processed.
    if (sel.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("A") &&
        sel.fieldByName(QStringLiteral("FORMA_EMISSAO")).asInteger() == 1) {
      MessageDlg(QStringLiteral("O CT-e ") + sel.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString() +
                     QStringLiteral(" Não esta com situação Autorizada! Por favor Verifique."),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      continue;
    }
    zorda::framework::InsereClausulaIn(sel.fieldByName(QStringLiteral("IMPRESSA")).asInteger() == 1 ? 5 : 6,
                                       sel.fieldByName(QStringLiteral("ID_CTE")).asVariant());
  }
  montarCartaFrete();
  // The queries are kept between calls, so they are closed and opened again to read the ID lists
  // just filled.
  for (zorda::data::Query* q : {Q_CartaFreteImpressa.get(), Q_CartaFrete.get()}) {
    q->close();
    q->open();
  }
  if (!Q_CartaFrete->isEmpty()) {
    // The records are written before the output and for a preview as well as a print. The call
    // leaves the query at its end, hence the return to the first row.
    registrarEmissoes(*Q_CartaFrete);
    Q_CartaFrete->first();
    marcasSemValor(false);
    saidaCartaFrete(DS_CartaFrete.get(), p_imprimir);
  }
  if (!Q_CartaFreteImpressa->isEmpty())
    reimprimirCartaFrete(p_imprimir);
}

// Shows a modal question and returns the button's result. rascunho receives the state of the check
// box whichever button was pressed, so the caller should look at it only after a yes.
int TF_eDoc::confirmarReimpressaoCartaFrete(const QString& pergunta, bool& rascunho) {
  // The confirmation box with its check box, as the message dialog of the original is built.
  auto* dlg = new TForm(this, QStringLiteral("dlgReimpressaoCartaFrete"));
  dlg->setCaption(QStringLiteral("Reimpressão de Carta frete"));
  dlg->resize(420, 150);
  auto* texto = new TLabel(dlg, dlg, QStringLiteral("Message"), pergunta);
  texto->setGeometry(8, 8, 400, 60);
  auto* caixa = new TCheckBox(dlg, dlg, QStringLiteral("chkRascunho"), QStringLiteral("Modo Rascunho."));
  caixa->setGeometry(8, 100, 300, 17);
  // Starts checked, so a user who simply confirms gets a copy marked "Sem Valor".
  caixa->setChecked(true);
  auto* sim = new TButton(dlg, dlg, QStringLiteral("Yes"), QStringLiteral("&Sim"));
  sim->ModalResult = mrYes;
  sim->setGeometry(250, 70, 75, 25);
  auto* nao = new TButton(dlg, dlg, QStringLiteral("No"), QStringLiteral("&Não"));
  nao->ModalResult = mrNo;
  nao->setGeometry(333, 70, 75, 25);
  dlg->afterConstruction();
  const int r = dlg->ShowModal();
  // The check box belongs to the dialog and has to be read before the dialog is freed.
  rascunho = caixa->Checked();
  dlg->Free();
  return r;
}

// Expects Q_CartaFreteImpressa to be open already, since only imprimeCartaFrete opens it; the call
// to montarCartaFrete does not.
void TF_eDoc::reimprimirCartaFrete(bool p_imprimir) {
  montarCartaFrete();
  auto q = zorda::framework::novaQuery(
      QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.PARAMETROS_USUARIO_2VIA WHERE USUARIO = :USUARIO"));
  q->paramByName(QStringLiteral("USUARIO")).setAsString(zorda::framework::RetornaUsuario().trimmed());
  q->open();
  // A user with no row in the table gets a marked copy straight away, with no question and no
  // print record.
  if (q->field(0).asInteger() == 0) {
    marcasSemValor(true);
  } else {
    QStringList numeros;
    for (Q_CartaFreteImpressa->first(); !Q_CartaFreteImpressa->eof(); Q_CartaFreteImpressa->next())
    {
      // Going through qint64 writes the number out in full: 1234567 would otherwise become
      // 1.23457e+06 under QString's default format for doubles.
      const QString n = QString::number(qint64(Q_CartaFreteImpressa->fieldByName(QStringLiteral("NUMERO_CARTA_FRETE")).asFloat()));
      // A letter that spans several rows is named once, so the question reads for example "[101,
      // 102]".
      if (!numeros.contains(n))
        numeros << n;
    }
    bool rascunho = true;
    const int r = confirmarReimpressaoCartaFrete(
        QStringLiteral("Carta Frete  Nº [") + numeros.join(QStringLiteral(", ")) + QStringLiteral("] já impressa.") + QChar(u'\r') +
            QStringLiteral("Deseja reimprimir?"),
        rascunho);
    // Anything but an explicit yes, such as closing the dialog, ends here with nothing printed or
    // recorded.
    if (r != mrYes)
      return;
    marcasSemValor(rascunho);
    // Only an unmarked second copy is recorded; a draft leaves no trace in the emission table.
    if (!rascunho)
      registrarEmissoes(*Q_CartaFreteImpressa);
  }
  // The loops above leave the query past its last row, and both the report and its CIOT check need
  // it back on the first.
  Q_CartaFreteImpressa->first();
  saidaCartaFrete(dsCartaFreteImpressa.get(), p_imprimir);
}

}  // namespace zorda::edoc
