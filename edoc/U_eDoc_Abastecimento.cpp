// The fuel orders of the selected CT-e's trips (ppRViagemAbastecimento, "ORDEM DE ABASTECIMENTO",
// half an A4 sheet each) and the inbound invoices of the freight letters of the last letter print.
#include "edoc/U_eDoc.h"
#include "edoc/U_eDoc_RelatorioItens.h"

#include "framework/U_ZORDA.h"
#include "platform/data/datasetrowsource.h"
#include "platform/printing/U_Preview.h"

namespace zorda::edoc {

using zorda::printing::ReportItem;

namespace {

// The orders of the trips with an order of a CT-e of key 5 whose category is not manual; neither
// cancelled nor invoiced; PAG_PAR_IMPAR is 1 for the 1st, 3rd, ... order.
const char* const kSqlAbastecimento =
    "SELECT X.*, MOD(ROW_NUMBER() OVER (ORDER BY X.CODIGO_ORDEM_ABASTECIMENTO), 2) AS PAG_PAR_IMPAR, SYSDATE AS DATA FROM ("
    " SELECT DISTINCT E.NOME AS RAZAO_SOCIAL_EMITENTE, E.CPF_CNPJ AS CNPJ_EMITENTE, E.INSCRICAO_ESTADUAL AS INSCRICAO_EMITENTE,"
    "        E.ENDERECO AS LOGRADOURO_EMITENTE, E.NUMERO AS NUMERO_EMITENTE, E.BAIRRO AS BAIRRO_EMITENTE, E.CIDADE AS CIDADE_EMITENTE,"
    "        E.UF AS UF_EMITENTE, E.FONE AS FONE_EMITENTE, E.TIPO_ENTIDADE AS TIPO_EMITENTE,"
    "        F.RAZAO_SOCIAL AS RAZAO_SOCIAL_FORNECEDOR, F.CIDADE AS CIDADE_FORNECEDOR, F.UF AS UF_FORNECEDOR,"
    "        EQ.NUMERO_PLACA, FM.NOME AS NOME_MOTORISTA, ZORDA.FORMATA_CPF(FM.CPF) AS CPF_MOTORISTA,"
    "        A.CODIGO_ORDEM_ABASTECIMENTO,"
    "        CASE WHEN A.COMPLETAR_TANQUE = 1 THEN 'COMPLETAR O TANQUE' ELSE TO_CHAR(A.QUANTIDADE) || ' LITROS' END AS QUANTIDADE,"
    "        MT.NOME AS DESCRICAO_COMBUSTIVEL, G.NOME AS NOME_GERENTE,"
    "        'CNPJ: ' || ZORDA.FORMATA_CNPJ(E.CPF_CNPJ) || ' ' || 'Insc. Estadual: ' ||"
    "          ZORDA.FORMATA_RG_INSCRICAO(E.INSCRICAO_ESTADUAL, E.TIPO_ENTIDADE, E.UF) AS P_CNPJ_INSCRICAO_EMITENTE,"
    "        E.ENDERECO || NVL2(E.NUMERO, ', ' || E.NUMERO, '') || ', ' || E.BAIRRO || ', ' || E.CIDADE || ' - ' || E.UF || '.'"
    "          AS P_ENDERECO_EMITENTE,"
    "        'Fone: ' || E.FONE AS P_FONE_EMITENTE, F.CIDADE || ' - ' || F.UF AS CIDADE_UF_FORNECEDOR,"
    "        'CPF: ' || ZORDA.FORMATA_CPF(FM.CPF) AS DESC_CPF_MOTORISTA, 'Motorista: ' || FM.NOME AS DESC_NOME_MOTORISTA"
    "   FROM ZORDA_FIS.CTE_VIAGEM_ABASTECIMENTO A"
    "   JOIN ZORDA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = A.ID_CTE_VIAGEM"
    "   LEFT JOIN ZORDA_VEN.ENTIDADE E ON E.ID_ENTIDADE = V.ID_EMITENTE"
    "   LEFT JOIN ZORDA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = A.CODIGO_FORNECEDOR"
    "   LEFT JOIN ZORDA_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_EQUIPAMENTO = V.CODIGO_VEICULO"
    "   LEFT JOIN ZORDA_FIS.CTE_VIAGEM_MOTORISTA VM ON VM.ID_CTE_VIAGEM_MOTORISTA ="
    "             (SELECT MIN(VM2.ID_CTE_VIAGEM_MOTORISTA) FROM ZORDA_FIS.CTE_VIAGEM_MOTORISTA VM2"
    "               WHERE VM2.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM)"
    "   LEFT JOIN ZORDA_RH.FUNCIONARIO FM ON FM.CODIGO_FUNCIONARIO = VM.CODIGO_FUNCIONARIO"
    "   LEFT JOIN ZORDA_MAT.MATERIAL MT ON MT.CODIGO_MATERIAL = EQ.CODIGO_MATERIAL"
    "   LEFT JOIN ZORDA_VEN.ENTIDADE G ON G.ID_ENTIDADE = A.ID_ENTIDADE_GERENTE"
    "  WHERE A.DATA_CANCELAMENTO IS NULL AND A.SEQUENCIAL_NOTA_ENTRADA IS NULL"
    "    AND EXISTS (SELECT 1 FROM ZORDA_FIS.CTE_VIAGEM_PEDIDO P, ZORDA_FIS.CTE C, ZORDA_FIS.CATEGORIA_CTE CAT"
    "                 WHERE P.ID_CTE_VIAGEM = A.ID_CTE_VIAGEM"
    "                   AND (C.ID_CTE = P.ID_CTE OR C.ID_CTE_VIAGEM_PEDIDO = P.ID_CTE_VIAGEM_PEDIDO)"
    "                   AND C.ID_CTE IN (SELECT CI.NUMERO FROM ZORDA.CLAUSULA_IN CI WHERE CI.CHAVE = 5)"
    "                   AND CAT.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE AND NVL(CAT.DOCUMENTO_MANUAL, 0) = 0)"
    ") X ORDER BY X.CODIGO_ORDEM_ABASTECIMENTO";

using relatorio::fonte;

}  // namespace

// Creates the query, its row source and the report layout on first use and keeps them for later
// calls. The query is not opened here: previewAbastecimentoViagem does that once key 5 is filled.
// All positions and sizes below are in millimetres.
void TF_eDoc::montarAbastecimentoViagem() {
  // The report is assigned in the last line, so this test is true only after a complete build; one
  // interrupted by an exception is started again.
  if (ppRViagemAbastecimento)
    return;
  Q_CTE_Viagem_Abastecimento = zorda::framework::novaQuery(QString::fromUtf8(kSqlAbastecimento));
  Q_CTE_Viagem_Abastecimento->name = QStringLiteral("Q_CTE_Viagem_Abastecimento");
  // The report keeps only a raw pointer to this source, and the source refers to the query, so
  // both are members that last as long as the report.
  fonteAbastecimento_ = std::make_unique<zorda::data::DataSetRowSource>(*Q_CTE_Viagem_Abastecimento);
  auto r = std::make_shared<zorda::printing::Report>();
  // The handler stored in the report uses this plain pointer. Capturing the shared pointer there
  // would make the report own itself and never be freed.
  zorda::printing::Report* rel = r.get();
  r->title = QStringLiteral("Ordem de Abastecimento");
  // Half of a 297 mm A4 sheet is 148.5 mm.
  r->setCustomPaper(210, 148.5);
  r->margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
  r->data = fonteAbastecimento_.get();
  auto& d = r->detail;
  d.name = QStringLiteral("ppDetailBand12");
  // With margins of 6.35 mm at top and bottom the page offers 135.8 mm, so one band of 135 fits
  // and each order gets a page of its own. A taller band would no longer fit.
  d.height = 135;
  // Starts with an empty image as a placeholder; beforePrint finds the item by this name and loads
  // the logo.
  d.add(ReportItem::picture(QStringLiteral("ppImageLogoAbastecimento"), QRectF(0, 0, 35, 18), QImage()));
  d.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextEmitente"), QRectF(38, 0, 110, 5), QStringLiteral("RAZAO_SOCIAL_EMITENTE")), 10,
              true));
  d.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextEndereco"), QRectF(38, 5, 150, 4), QStringLiteral("P_ENDERECO_EMITENTE")), 7));
  d.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextCnpjInscricao"), QRectF(38, 9, 150, 4), QStringLiteral("P_CNPJ_INSCRICAO_EMITENTE")),
              7));
  d.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextFone"), QRectF(38, 13, 150, 4), QStringLiteral("P_FONE_EMITENTE")), 7));
  d.add(fonte(ReportItem::label(QStringLiteral("ppLabelTitulo"), QRectF(0, 22, 140, 7), QStringLiteral("ORDEM DE ABASTECIMENTO")), 14, true));
  d.add(fonte(ReportItem::label(QStringLiteral("ppLabelNumero"), QRectF(145, 22, 8, 7), QStringLiteral("Nº")), 12, true));
  d.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextNumero"), QRectF(153, 22, 44, 7), QStringLiteral("CODIGO_ORDEM_ABASTECIMENTO")),
              12, true));
  // Each entry yields a caption and, 28 mm to its right, a field. For "Placa" the loop creates
  // ppLabelPlaca at x 0 and ppDBTextPlaca at x 28, both at y 54. CPF shares y 61 with the driver's
  // name and therefore starts at x 110.
  const struct {
    const char* rotulo;
    const char* nome;
    const char* campo;
    double x, y;
  } linhas[] = {{"DATA:", "Data", "DATA", 0, 33},
                {"POSTO:", "Posto", "RAZAO_SOCIAL_FORNECEDOR", 0, 40},
                {"LOCAL:", "Local", "CIDADE_UF_FORNECEDOR", 0, 47},
                {"PLACAS:", "Placa", "NUMERO_PLACA", 0, 54},
                {"MOTORISTA:", "Motorista", "NOME_MOTORISTA", 0, 61},
                {"CPF:", "Cpf", "CPF_MOTORISTA", 110, 61},
                {"QUANTIDADE:", "Quantidade", "QUANTIDADE", 0, 68},
                {"COMBUSTÍVEL:", "Combustivel", "DESCRICAO_COMBUSTIVEL", 0, 75}};
  for (const auto& l : linhas) {
    d.add(fonte(ReportItem::label(QStringLiteral("ppLabel") + QString::fromLatin1(l.nome), QRectF(l.x, l.y, 28, 5), QString::fromUtf8(l.rotulo)),
                9, true));
    // Only DATA gets a display format. Comparing through string_view checks the characters; two
    // plain char pointers would compare addresses.
    d.add(fonte(ReportItem::dataField(QStringLiteral("ppDBText") + QString::fromLatin1(l.nome), QRectF(l.x + 28, l.y, 80, 5),
                                      QString::fromLatin1(l.campo), l.campo == std::string_view("DATA") ? QStringLiteral("dd/mm/yyyy") : QString()),
                9));
  }
  d.add(fonte(ReportItem::label(QStringLiteral("ppLabelObservacao"), QRectF(0, 83, 40, 5), QStringLiteral("Observação:")), 9, true));
  // Three signature lines of 60 mm start at x 0, 66 and 132, leaving gaps of 6 mm. The names
  // printed below use the same three starting points, so the two have to be moved together.
  for (int i = 0; i < 3; ++i)
    d.add(ReportItem::line(QStringLiteral("ppLineAssinatura%1").arg(i + 1), QRectF(i * 66.0, 112, 60, 0)));
  d.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextDescNomeMotorista"), QRectF(0, 113, 64, 4), QStringLiteral("DESC_NOME_MOTORISTA")),
              7));
  d.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextDescCpfMotorista"), QRectF(0, 117, 64, 4), QStringLiteral("DESC_CPF_MOTORISTA")),
              7));
  d.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextEmitenteAssinatura"), QRectF(66, 113, 64, 4),
                                    QStringLiteral("RAZAO_SOCIAL_EMITENTE")),
              7));
  d.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextGerente"), QRectF(132, 113, 64, 4), QStringLiteral("NOME_GERENTE")), 7));
  // Lies at 134, just inside the band of 135.
  d.add(ReportItem::line(QStringLiteral("ppLinhaDivisoria"), QRectF(0, 134, 197, 0)));
  // ppDetailBand12BeforePrint: the divider under odd orders.
  d.beforePrint = [this](zorda::printing::ReportBand& b) {
    // PAG_PAR_IMPAR is the row number modulo 2. For three orders it is 1, 0, 1, so the line
    // appears under the first and the third. Visibility is set for every order, because the same
    // item is reused and would otherwise keep the state of the one before.
    b.item(QStringLiteral("ppLinhaDivisoria"))->visible =
        Q_CTE_Viagem_Abastecimento->fieldByName(QStringLiteral("PAG_PAR_IMPAR")).asInteger() == 1;
  };
  // ppRViagemAbastecimentoBeforePrint: the logo once for the life of the form.
  r->beforePrint = [this, rel] {
    ReportItem* logo = rel->detail.item(QStringLiteral("ppImageLogoAbastecimento"));
    if (!logo || !logo->visible || logoAbastecimento_)
      return;
    // Set before loading, so a logo that fails to load is not tried again at each print; the order
    // then comes out without a picture.
    logoAbastecimento_ = true;
    try {
      logo->image = zorda::framework::CarregaLogotipo();
    } catch (const std::exception&) {
    }
  };
  ppRViagemAbastecimento = r;
}

// Prints or previews the fuel orders of the CT-e selected in the manager. It hands their numbers
// to the query through key 5, which is emptied first so that no CT-e of an earlier use is left in
// it.
void TF_eDoc::previewAbastecimentoViagem(bool p_imprimir) {
  try {
    zorda::framework::LimpaClausulaIn(5);
    zorda::data::Query& sel = selecionarCTe();
    for (sel.first(); !sel.eof(); sel.next())
      zorda::framework::InsereClausulaIn(5, sel.fieldByName(QStringLiteral("ID_CTE")).asVariant());
  } catch (const std::exception&) {
  }
  montarAbastecimentoViagem();
  // The query object is reused between calls, so it must be closed and reopened to see the new
  // content of key 5.
  Q_CTE_Viagem_Abastecimento->close();
  Q_CTE_Viagem_Abastecimento->open();
  // A selection can well have no orders: those cancelled, already invoiced or belonging only to
  // CT-e of a manual category are filtered out by the SQL.
  if (Q_CTE_Viagem_Abastecimento->isEmpty()) {
    MessageDlg(QStringLiteral("Não foi Encontrado Dados para a Impressão!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  // Direct printing leaves before the buttons are touched.
  if (p_imprimir) {
    ppRViagemAbastecimento->print();
    return;
  }
  habilitarBotoes(false, false);
  // The destructor enables the buttons again when the preview returns and also when it throws, so
  // the form cannot stay locked.
  struct Volta {
    TF_eDoc* f;
    ~Volta() { f->habilitarBotoes(true, false); }
  } volta{this};
  ppRViagemAbastecimento->preview();
}

// Has the database package generate the inbound invoices for the CT-e in the two freight letter
// queries. Rows of Q_CartaFrete are always passed on, while rows of Q_CartaFreteImpressa are first
// checked for an existing invoice.
void TF_eDoc::geraNotaEntradaCartaFrete() {
  // Without both queries no freight letter has been prepared on this form, so there is nothing to
  // do.
  if (!Q_CartaFrete || !Q_CartaFreteImpressa)
    return;
  // One package call per CT-e, each with a query of its own. Errors are not caught, so a failing
  // CT-e stops the rows after it.
  auto gera = [](const QVariant& idCte) {
    auto q = zorda::framework::novaQuery(QStringLiteral("BEGIN ZORDA_FIS.PKG_CTE.gerar_nota_entrada_carta_frete(:P_ID_CTE); END;"));
    q->paramByName(QStringLiteral("P_ID_CTE")).setAsFloat(idCte.toDouble());
    q->execSql();
  };
  // isActive is tested first because a query that exists may be closed and have no rows to read.
  if (Q_CartaFrete->isActive() && !Q_CartaFrete->isEmpty())
    for (Q_CartaFrete->first(); !Q_CartaFrete->eof(); Q_CartaFrete->next())
      gera(Q_CartaFrete->fieldByName(QStringLiteral("ID_CTE")).asVariant());
  if (Q_CartaFreteImpressa->isActive() && !Q_CartaFreteImpressa->isEmpty())
    for (Q_CartaFreteImpressa->first(); !Q_CartaFreteImpressa->eof(); Q_CartaFreteImpressa->next()) {
      // Looks for an inbound invoice that carries this freight letter's number. Finding one means
      // the invoice was already generated, and the row is skipped to avoid a duplicate.
      const QVariant nota = zorda::framework::RetornaValor(
          QStringLiteral("ZORDA_MAT.NOTA_ENTRADA"), QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), QStringLiteral("SEQUENCIAL_CARTA_FRETE"),
          QString(), Q_CartaFreteImpressa->fieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE")).asVariant());
      // A missing invoice can come back as an invalid variant or as a null one, so both count as
      // not found.
      if (!nota.isValid() || nota.isNull())
        gera(Q_CartaFreteImpressa->fieldByName(QStringLiteral("ID_CTE")).asVariant());
    }
}

}  // namespace zorda::edoc
