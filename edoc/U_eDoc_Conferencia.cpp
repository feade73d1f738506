// The conference stages of the print runs: the documents under key 5 (and 25 for manual CT-e) go
// to the manager's own reports, titled as documents without fiscal value. The DANFE conference
// (Relatorio) imitates the auxiliary document of a note: one page group per note with its invoice
// instalments and item lines.
#include "edoc/U_eDoc.h"
#include "edoc/U_eDoc_RelatorioItens.h"

#include "framework/LibrarySettings.h"
#include "framework/U_ZORDA.h"
#include "platform/data/datasetrowsource.h"
#include "platform/printing/displayformat.h"

namespace zorda::edoc {

using zorda::printing::ReportItem;

namespace {

// The notes of key 5 with the issuer, the recipient, the taxes and the carrier. The note's and the
// items' ICMS and ICMS-ST values and rates are stored apart from their poverty fund (FCP, FCP-ST, each
// in its own column, as the NF-e carries them), so the report shows them as they stand.
const char* const kSqlDanfeConferencia =
    "SELECT N.ID_NOTA_FISCAL, N.NUMERO_DOCUMENTO, N.SERIE, N.SITUACAO,"
    "       NVL(E.NOME_FANTASIA, E.RAZAO_SOCIAL) AS NOME_FANTASIA_EMITENTE, E.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMITENTE,"
    "       E.ENDERECO || ', ' || E.NUMERO || ' - ' || E.BAIRRO AS ENDERECO_REMETENTE,"
    "       E.CIDADE || ' - ' || E.CEP AS MUNICIPIO_EMIT, 'FONE: ' || E.FONE AS FONE_EMITENTE,"
    "       CASE WHEN NVL(N.TIPO_DOCUMENTO, 1) = 0 THEN 2 ELSE 1 END AS TIPO_NOTA,"
    "       N.NOME_DEST, ZORDA.FORMATA_CNPJ(NVL(N.DEST_CNPJ, N.DEST_CPF)) AS CNPJ_CPF_DESTINATARIO,"
    "       TO_CHAR(N.DATA_EMISSAO, 'DD/MM/YYYY') AS DATA_EMISSAO_NOTA,"
    "       N.DEST_LOGRADOURO || ',' || N.DEST_NUMERO AS ENDERECO_DESTINATARIO, N.DEST_BAIRRO,"
    "       CASE WHEN LENGTH(N.DEST_CEP) = 8 THEN SUBSTR(N.DEST_CEP, 1, 2) || '.' || SUBSTR(N.DEST_CEP, 3, 3) || '-' ||"
    "            SUBSTR(N.DEST_CEP, 6, 3) ELSE N.DEST_CEP END AS DEST_CEP,"
    "       N.DEST_MUNICIPIO, N.DEST_FONE, N.DEST_IE, N.DEST_UF,"
    "       NVL(R.HORARIO_SAIDA, TO_CHAR(SYSDATE, 'HH24:MI:SS')) AS HORA_SAIDA,"
    "       TO_CHAR(N.DATA_SAIDA_ENTRADA, 'DD/MM/YYYY') AS DATA_SAIDA_ENTRADA_NOTA,"
    "       NVL(N.VALOR_BC_ICMS, 0) AS BASE_CALCULO_ICMS, NVL(N.VALOR_ICMS, 0) AS VALOR_ICMS,"
    "       NVL(N.VALOR_BC_ST, 0) AS BASE_CALCULO_ICMS_ST, NVL(N.VALOR_ST, 0) AS VALOR_ICMS_ST,"
    "       NVL(N.VALOR_PRODUTOS, 0) AS TOTAL_PRODUTOS, NVL(N.VALOR_FRETE, 0) AS VALOR_FRETE,"
    "       NVL(N.VALOR_SEGURO, 0) AS VALOR_SEGURO, NVL(N.VALOR_DESCONTO, 0) AS VALOR_DESCONTO,"
    "       NVL(N.VALOR_OUTRAS, 0) AS DESPESAS_ACESSORIAS, NVL(N.VALOR_IPI, 0) AS VALOR_IPI, NVL(N.VALOR_TOTAL, 0) AS VALOR_TOTAL,"
    "       NVL(N.PESO_LIQUIDO, 0) AS PESO_LIQUIDO, NVL(N.PESO_BRUTO, 0) AS PESO_BRUTO,"
    "       T.RAZAO_SOCIAL AS NOME_TRANSPORTADORA, ZORDA.FORMATA_CNPJ(T.CGC) AS CPF_CNPJ_TRANSPORTADORA,"
    "       T.ENDERECO AS ENDERECO_TRANSPORTADORA, T.CIDADE AS CIDADE_TRANSPORTADORA, T.UF AS UF_TRANSPORTADORA,"
    "       T.INSCRICAO_ESTADUAL AS IE_TRANSPORTADORA,"
    "       DECODE(N.MODALIDADE_FRETE, 0, '0-Emitente', 1, '1-Dest/Rem', 2, '2-Terceiros', 9, '9-Sem Frete') AS MODALIDADE_FRETES,"
    "       N.PLACA_VEICULO, N.UF_PLACA, NVL(N.QUANTIDADE_VOLUMES, 0) AS QUANTIDADE_VOLUMES, N.ESPECIE_VOLUMES, N.MARCA_VOLUMES,"
    "       N.INFORMACOES_COMPLEMENTARES, N.INFORMACOES_FISCO"
    "  FROM ZORDA_NFE.NOTA_FISCAL N"
    "  JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA"
    "  LEFT JOIN ZORDA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO"
    "  LEFT JOIN ZORDA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA"
    " WHERE N.ID_NOTA_FISCAL IN (SELECT C.NUMERO FROM ZORDA.CLAUSULA_IN C WHERE C.CHAVE = 5)"
    " ORDER BY N.ID_NOTA_FISCAL";

// The item lines of one note; an item returned by value only has no quantity.
const char* const kSqlDanfeConferenciaItem =
    "SELECT I.CODIGO_PRODUTO, TRIM(I.DESCRICAO || ' ' || I.INFORMACOES_ADICIONAIS) AS DESCRICAO, I.NCM, I.CST_ICMS, I.CFOP,"
    "       NVL(I.UNIDADE, I.UNIDADE_MEDIDA) AS UNIDADE_MEDIDA,"
    "       CASE WHEN I.TIPO_DEVOLUCAO = 'V' THEN 0 ELSE I.QUANTIDADE END AS QUANTIDADE, I.VALOR_UNITARIO,"
    "       NVL(I.VALOR_PRODUTO, ROUND(I.QUANTIDADE * I.VALOR_UNITARIO, 2)) AS TOTAL_ITEM, I.VALOR_BC_ICMS AS BASE_CALCULO_ICMS,"
    "       NVL(I.VALOR_ICMS, 0) AS VALOR_ICMS, I.VALOR_IPI, NVL(I.ALIQUOTA_ICMS, 0) AS ALIQUOTA_ICMS,"
    "       I.ALIQUOTA_IPI, I.QUANTIDADE_VOLUMES, NVL(VP.CASA_DECIMAL_QUANTIDADE_NFE, 4) AS CASA_DECIMAL_QUANTIDADE_NFE"
    "  FROM ZORDA_NFE.ITEM_NOTA I"
    "  JOIN ZORDA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL"
    "  LEFT JOIN ZORDA_VEN.PARAMETROS VP ON VP.CODIGO_EMPRESA = N.CODIGO_EMPRESA"
    " WHERE I.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"
    " ORDER BY I.ID_ITEM_NOTA";

// The instalments of one note with a value.
const char* const kSqlDanfeConferenciaFatura =
    "SELECT T.NUMERO_TITULO AS NDUP, T.VALOR AS VDUP, T.DATA_VENCIMENTO"
    "  FROM ZORDA_NFE.NOTA_FISCAL N"
    "  JOIN ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA"
    "  JOIN ZORDA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER"
    " WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND T.VALOR > 0"
    " ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO";

// Money mask shared by both conference reports. The part after the semicolon gives negatives their
// own form, so -12.5 keeps its minus sign and two decimals. The zeros of the mask make an amount
// of 0 print as 0.00 instead of leaving the cell blank, which matters because the queries turn
// most missing totals into 0.
const QString kValor = QStringLiteral("#,0.00;-#,0.00");

using relatorio::fonte;
using relatorio::campo;

}  // namespace

// Builds the DANFE conference report once and keeps it in the form's members; Relatorio being set
// marks the work as done, so later calls return at once. Nothing is read from the database here:
// the main query is opened by exibirDanfeConferencia, and the instalment and item queries are
// opened by the band callbacks while the report runs. montarRelatorioNFSe calls it too, because
// the NFS-e report reuses the instalment query and sub-report made here.
void TF_eDoc::montarRelatorioConferencia() {
  if (Relatorio)
    return;
  // The three queries form a master and two details. The master takes its notes from key 5 and has
  // no parameter; the other two are bound to ID_NOTA_FISCAL and have to be reopened for each note.
  Q_DanfeConferencia = zorda::framework::novaQuery(QString::fromUtf8(kSqlDanfeConferencia));
  Q_DanfeConferencia->name = QStringLiteral("Q_DanfeConferencia");
  Q_DanfeConferenciaItem = zorda::framework::novaQuery(QString::fromUtf8(kSqlDanfeConferenciaItem));
  Q_DanfeConferenciaItem->name = QStringLiteral("Q_DanfeConferenciaItem");
  Q_DanfeConferenciaFatura = zorda::framework::novaQuery(QString::fromUtf8(kSqlDanfeConferenciaFatura));
  Q_DanfeConferenciaFatura->name = QStringLiteral("Q_DanfeConferenciaFatura");
  // The reports below receive plain pointers to these row sources, and the sources are built on
  // the query objects. Queries and sources are therefore members of the form: they have to live as
  // long as a report that can still print, and replacing one without rebuilding the report would
  // leave it pointing at a destroyed object.
  fonteDanfe_ = std::make_unique<zorda::data::DataSetRowSource>(*Q_DanfeConferencia);
  fonteDanfeItem_ = std::make_unique<zorda::data::DataSetRowSource>(*Q_DanfeConferenciaItem);
  fonteDanfeFatura_ = std::make_unique<zorda::data::DataSetRowSource>(*Q_DanfeConferenciaFatura);

  // "Fatura / Duplicata": number, due date and value of each instalment.
  ppSubReportFatura = std::make_shared<zorda::printing::Report>();
  // This sub-report prints whatever rows Q_DanfeConferenciaFatura holds at that moment. It has no
  // link to the note itself, so the group header that contains it must load the right instalments
  // first.
  ppSubReportFatura->data = fonteDanfeFatura_.get();
  {
    auto& t = ppSubReportFatura->titleBand;
    t.name = QStringLiteral("ppTitleBandFatura");
    t.height = 4;
    t.add(fonte(ReportItem::label(QStringLiteral("ppLabelFatura"), QRectF(0, 0, 60, 4), QStringLiteral("Fatura / Duplicata")), 7, true));
    auto& d = ppSubReportFatura->detail;
    d.name = QStringLiteral("ppDetailBandFatura");
    d.height = 3.5;
    d.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextNdup"), QRectF(0, 0, 30, 3.5), QStringLiteral("NDUP")), 7));
    // DATA_VENCIMENTO comes from the query as a date, hence the mask here. The issue and departure
    // dates of the note are already turned into text by TO_CHAR in the SQL, so their cells further
    // down carry no mask.
    d.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextVencimento"), QRectF(31, 0, 25, 3.5), QStringLiteral("DATA_VENCIMENTO"),
                                      QStringLiteral("dd/mm/yyyy")),
                7));
    d.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextVdup"), QRectF(57, 0, 25, 3.5), QStringLiteral("VDUP"), kValor), 7, false,
                Qt::AlignRight | Qt::AlignVCenter));
  }

  // "Dados do Produto/Serviço".
  ppSubReportItem = std::make_shared<zorda::printing::Report>();
  ppSubReportItem->data = fonteDanfeItem_.get();
  {
    auto& t = ppSubReportItem->titleBand;
    t.name = QStringLiteral("ppTitleBandItem");
    t.height = 8;
    t.add(fonte(ReportItem::label(QStringLiteral("ppLabelDadosProduto"), QRectF(0, 0, 80, 4), QStringLiteral("Dados do Produto/Serviço")),
                7, true));
    // One row of this table describes both the heading and the value of a column, so the two share
    // x and width and cannot drift apart. An empty formato leaves the field without a mask, and
    // direita selects right alignment for numbers.
    struct Coluna {
      const char* rotulo;
      const char* campo;
      double x, w;
      const char* formato;
      bool direita;
    };
    // Each column starts where the previous one ends: DESCRICAO covers 14 to 64 and NCM begins at
    // 64. The last one ends at 190 + 7 = 197, the width used by the whole page. Widening one
    // column means shifting those after it and taking the space from another.
    static const Coluna colunas[] = {
        {"Código", "CODIGO_PRODUTO", 0, 14, "", false},        {"Descrição", "DESCRICAO", 14, 50, "", false},
        {"NCM/SH", "NCM", 64, 13, "", false},                   {"CST", "CST_ICMS", 77, 7, "", false},
        {"CFOP", "CFOP", 84, 8, "", false},                     {"Unid.", "UNIDADE_MEDIDA", 92, 8, "", false},
        {"Quant.", "QUANTIDADE", 100, 16, "#,0.0000", true},    {"V. Unitário", "VALOR_UNITARIO", 116, 18, "#,0.000000", true},
        {"V. Total", "TOTAL_ITEM", 134, 15, "#,0.00;-#,0.00", true}, {"BC ICMS", "BASE_CALCULO_ICMS", 149, 13, "#,0.00;-#,0.00", true},
        {"V. ICMS", "VALOR_ICMS", 162, 11, "#,0.00;-#,0.00", true}, {"V. IPI", "VALOR_IPI", 173, 9, "#,0.00;-#,0.00", true},
        {"Alíq. ICMS", "ALIQUOTA_ICMS", 182, 8, "#,0.00;-#,0.00", true}, {"Alíq. IPI", "ALIQUOTA_IPI", 190, 7, "#,0.00;-#,0.00", true}};
    auto& d = ppSubReportItem->detail;
    d.name = QStringLiteral("ppDetailBandItem");
    d.height = 3.5;
    for (const Coluna& c : colunas) {
      // Inside this loop the local campo hides the helper function of the same name. The field
      // name is also the tail of both item names, so the quantity cell becomes
      // ppDBTextItemQUANTIDADE, the name the callback below looks up; renaming that field in the
      // table or the query has to be followed there.
      const QString campo = QString::fromLatin1(c.campo);
      // The headings sit at y = 4 in the title band, under the caption that takes the first 4
      // units, which is why that band is 8 high. The captions contain accents and are read as
      // UTF-8, while the field names are plain ASCII.
      t.add(fonte(ReportItem::label(QStringLiteral("ppLabelItem") + campo, QRectF(c.x, 4, c.w, 4), QString::fromUtf8(c.rotulo)), 5, true));
      d.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextItem") + campo, QRectF(c.x, 0, c.w, 3.5), campo,
                                        QString::fromLatin1(c.formato)),
                  6, false, c.direita ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter));
    }
    // The quantity with the company's decimal places; the mask is made again only when they change
    // (the rows of a note, and usually of every note, share them).
    d.beforePrint = [this, mascaraDe = -1](zorda::printing::ReportBand& b) mutable {
      // The number of decimals is read from the current item row, where the query has already
      // replaced a missing company setting by 4. The clamp keeps the value within 0 to 10, so a
      // negative setting cannot reach the QString constructor below as a length.
      const int casas = std::clamp(Q_DanfeConferenciaItem->fieldByName(QStringLiteral("CASA_DECIMAL_QUANTIDADE_NFE")).asInteger(), 0, 10);
      // mascaraDe starts at -1, a value the clamp cannot produce, so the first row sets the mask
      // whatever its setting. The variable lives in the callback and the mask in the item, and
      // both persist between runs of the report, so they stay in step.
      if (casas == mascaraDe)
        return;
      // With 3 decimals the mask becomes "#,0.000". Zero is handled apart because the general form
      // would leave "#,0." with a point and no digits after it. The four-decimal mask of the
      // column table is thus just a starting value.
      b.item(QStringLiteral("ppDBTextItemQUANTIDADE"))->displayFormat =
          casas == 0 ? QStringLiteral("#,0") : QStringLiteral("#,0.") + QString(casas, u'0');
      mascaraDe = casas;
    };
  }

  // From here on a further call to this method returns early. The sub-reports already exist at
  // this point, as the items added below embed them.
  Relatorio = std::make_shared<zorda::printing::Report>();
  zorda::printing::Report& r = *Relatorio;
  r.title = QStringLiteral("Documento para Conferência");
  r.data = fonteDanfe_.get();
  // The group is assembled in this local variable and copied into the report by the append near
  // the end of the method. Everything set through g, h and f must come before that append; later
  // changes have to go through Relatorio->groups[0], as the callbacks and exibirDanfeConferencia
  // do.
  zorda::printing::ReportGroup g;
  g.name = QStringLiteral("ppGroupNota");
  // A new group, and with it a new page, begins when ID_NOTA_FISCAL changes from one row to the
  // next. This relies on the ORDER BY ID_NOTA_FISCAL of the main query, which keeps the rows of a
  // note together.
  g.field = QStringLiteral("ID_NOTA_FISCAL");
  g.newPage = true;
  auto& h = g.header;
  h.name = QStringLiteral("ppGroupHeaderBand2");
  // The issuer and the note.
  h.add(ReportItem::box(QStringLiteral("ppShapeEmitente"), QRectF(0, 0, 120, 26)));
  // The picture starts empty. The report's beforePrint callback finds it by this name and fills in
  // the logo.
  h.add(ReportItem::picture(QStringLiteral("ppImage2"), QRectF(1, 1, 30, 16), QImage()));
  h.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextEmitente"), QRectF(32, 1, 87, 5), QStringLiteral("NOME_FANTASIA_EMITENTE")), 9,
              true));
  h.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextEnderecoEmitente"), QRectF(32, 7, 87, 4), QStringLiteral("ENDERECO_REMETENTE")),
              7));
  h.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextMunicipioEmitente"), QRectF(32, 11, 87, 4), QStringLiteral("MUNICIPIO_EMIT")),
              7));
  h.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextFoneEmitente"), QRectF(32, 15, 87, 4), QStringLiteral("FONE_EMITENTE")), 7));
  h.add(ReportItem::box(QStringLiteral("ppShapeNota"), QRectF(121, 0, 76, 26)));
  h.add(fonte(ReportItem::label(QStringLiteral("ppLabelDanfe"), QRectF(122, 1, 74, 5), QStringLiteral("DANFE")), 10, true, Qt::AlignCenter));
  // These two labels are the legend for the digit in TIPO_NOTA. The query derives it from
  // TIPO_DOCUMENTO: 0 becomes 2 (entry), and any other value, including a missing one, becomes 1
  // (exit).
  h.add(fonte(ReportItem::label(QStringLiteral("ppLabelSaida"), QRectF(122, 7, 20, 3.5), QStringLiteral("Saída: 1")), 7));
  h.add(fonte(ReportItem::label(QStringLiteral("ppLabelEntrada"), QRectF(122, 10.5, 20, 3.5), QStringLiteral("Entrada: 2")), 7));
  h.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextTipoNota"), QRectF(143, 8, 8, 5), QStringLiteral("TIPO_NOTA")), 10, true,
              Qt::AlignCenter));
  h.add(fonte(ReportItem::label(QStringLiteral("ppLabelNumero"), QRectF(122, 15, 8, 4), QStringLiteral("No.")), 8, true));
  h.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextNumero"), QRectF(130, 15, 40, 4), QStringLiteral("NUMERO_DOCUMENTO")), 8, true));
  h.add(fonte(ReportItem::label(QStringLiteral("ppLabelSerie"), QRectF(122, 19.5, 10, 4), QStringLiteral("Série:")), 8, true));
  h.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextSerie"), QRectF(132, 19.5, 20, 4), QStringLiteral("SERIE")), 8, true));
  // The recipient.
  h.add(fonte(ReportItem::label(QStringLiteral("ppLabelDestinatario"), QRectF(0, 27, 80, 3.5), QStringLiteral("Destinatário / Remetente")),
              7, true));
  // The recipient's cells form three rows, each 7 high, from y = 30.5 to 51.5. Every row fills the
  // width exactly, the first with 120 + 47 + 30 = 197, so resizing a cell means adjusting its
  // neighbours in the same row.
  campo(h, QStringLiteral("NomeDest"), QRectF(0, 30.5, 120, 7), QStringLiteral("Nome / Razão Social"), QStringLiteral("NOME_DEST"));
  campo(h, QStringLiteral("CnpjDest"), QRectF(120, 30.5, 47, 7), QStringLiteral("CNPJ / CPF"), QStringLiteral("CNPJ_CPF_DESTINATARIO"));
  campo(h, QStringLiteral("EmissaoDest"), QRectF(167, 30.5, 30, 7), QStringLiteral("Data da Emissão"), QStringLiteral("DATA_EMISSAO_NOTA"));
  campo(h, QStringLiteral("EnderecoDest"), QRectF(0, 37.5, 90, 7), QStringLiteral("Endereço"), QStringLiteral("ENDERECO_DESTINATARIO"));
  campo(h, QStringLiteral("BairroDest"), QRectF(90, 37.5, 50, 7), QStringLiteral("Bairro / Distrito"), QStringLiteral("DEST_BAIRRO"));
  campo(h, QStringLiteral("CepDest"), QRectF(140, 37.5, 27, 7), QStringLiteral("CEP"), QStringLiteral("DEST_CEP"));
  campo(h, QStringLiteral("SaidaDest"), QRectF(167, 37.5, 30, 7), QStringLiteral("Data Saída / Entrada"),
        QStringLiteral("DATA_SAIDA_ENTRADA_NOTA"));
  campo(h, QStringLiteral("MunicipioDest"), QRectF(0, 44.5, 70, 7), QStringLiteral("Município"), QStringLiteral("DEST_MUNICIPIO"));
  campo(h, QStringLiteral("FoneDest"), QRectF(70, 44.5, 40, 7), QStringLiteral("Fone / Fax"), QStringLiteral("DEST_FONE"));
  campo(h, QStringLiteral("UfDest"), QRectF(110, 44.5, 10, 7), QStringLiteral("UF"), QStringLiteral("DEST_UF"));
  campo(h, QStringLiteral("IeDest"), QRectF(120, 44.5, 47, 7), QStringLiteral("Inscrição Estadual"), QStringLiteral("DEST_IE"));
  campo(h, QStringLiteral("HoraSaida"), QRectF(167, 44.5, 30, 7), QStringLiteral("Hora da Saída"), QStringLiteral("HORA_SAIDA"));
  // The three titles that say the page is no document.
  const char* const titulos[] = {"ppLabelTitulo1", "ppLabelTitulo2", "ppLabelTitulo3"};
  const char* const textos[] = {"Documento", "para", "Conferência"};
  // The words are stacked 28 units apart, at y = 2, 30 and 58, so the last one ends at 86. That is
  // well past the 52 units of the header band: the large letters lie across the taxes and items
  // that follow it.
  for (int i = 0; i < 3; ++i) {
    // The texts given here are initial values. exibirDanfeConferencia finds the three labels by
    // name and sets them again at each run, so the names must match in both places.
    ReportItem l = fonte(ReportItem::label(QString::fromLatin1(titulos[i]), QRectF(0, 2 + i * 28.0, 197, 28), QString::fromUtf8(textos[i])),
                         80, true, Qt::AlignCenter);
    h.add(l);
  }
  // "Fatura / Duplicata" last: it flows under the band.
  h.add(ReportItem::sub(QStringLiteral("ppSubReportFatura"), QRectF(0, 52, 197, 0), ppSubReportFatura));
  // ppGroupHeaderBand2BeforePrint: the instalments of the note.
  h.beforePrint = [this](zorda::printing::ReportBand&) {
    // A parameter takes effect when the query is opened, so the instalments of the previous note
    // are closed first, then the id is set and the query opened again. This has to happen before
    // the band prints, since ppSubReportFatura inside it reads these rows. The id travels as a
    // double, which holds whole numbers exactly up to 2^53.
    Q_DanfeConferenciaFatura->close();
    Q_DanfeConferenciaFatura->paramByName(QStringLiteral("ID_NOTA_FISCAL")).setAsFloat(
        Q_DanfeConferencia->fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
    Q_DanfeConferenciaFatura->open();
  };
  // The height equals the y of the instalment sub-report, so the fixed cells end just above it at
  // 51.5 and the instalments begin at 52. The sub-report item itself has height 0 and the title
  // labels are not counted. Change both numbers together.
  h.height = 52;

  // The taxes and the carrier, then the items.
  auto& d = r.detail;
  d.name = QStringLiteral("ppDetailBand2");
  d.height = 40;
  d.add(fonte(ReportItem::label(QStringLiteral("ppLabelCalculo"), QRectF(0, 0.5, 80, 3.5), QStringLiteral("Cálculo do Imposto")), 7, true));
  // Position, caption and source column of one amount cell. The table keeps the eleven cells in
  // one place because they differ in nothing else: the loop below gives them the same height, mask
  // and alignment.
  struct Imposto {
    const char* nome;
    const char* rotulo;
    const char* campo;
    double x, y, w;
  };
  // Two rows of amounts at y = 4 and y = 11, each filling the page width: 4 × 40 + 37 = 197 and 5
  // × 33 + 32 = 197. The query wraps all these columns in NVL, so a tax that does not apply prints
  // as 0.00.
  static const Imposto impostos[] = {{"BaseIcms", "Base de Cálculo do ICMS", "BASE_CALCULO_ICMS", 0, 4, 40},
                                     {"ValorIcms", "Valor do ICMS", "VALOR_ICMS", 40, 4, 40},
                                     {"BaseSt", "Base de Cálculo ICMS ST", "BASE_CALCULO_ICMS_ST", 80, 4, 40},
                                     {"ValorSt", "Valor do ICMS ST", "VALOR_ICMS_ST", 120, 4, 40},
                                     {"TotalProdutos", "Valor Total dos Produtos", "TOTAL_PRODUTOS", 160, 4, 37},
                                     {"Frete", "Valor do Frete", "VALOR_FRETE", 0, 11, 33},
                                     {"Seguro", "Valor do Seguro", "VALOR_SEGURO", 33, 11, 33},
                                     {"Desconto", "Desconto", "VALOR_DESCONTO", 66, 11, 33},
                                     {"Despesas", "Outras Despesas Acessórias", "DESPESAS_ACESSORIAS", 99, 11, 33},
                                     {"Ipi", "Valor do IPI", "VALOR_IPI", 132, 11, 33},
                                     {"TotalNota", "Valor Total da Nota", "VALOR_TOTAL", 165, 11, 32}};
  for (const Imposto& i : impostos)
    campo(d, QString::fromLatin1(i.nome), QRectF(i.x, i.y, i.w, 7), QString::fromUtf8(i.rotulo), QString::fromLatin1(i.campo), kValor,
          Qt::AlignRight | Qt::AlignVCenter);
  d.add(fonte(ReportItem::label(QStringLiteral("ppLabelTransportador"), QRectF(0, 18.5, 100, 3.5),
                                QStringLiteral("Transportador / Volumes Transportados")),
              7, true));
  // The carrier is reached by a LEFT JOIN, so a note without one still appears and these columns
  // are simply null. The freight text comes from a DECODE without a default, which gives null for
  // any code other than 0, 1, 2 and 9.
  campo(d, QStringLiteral("NomeTransp"), QRectF(0, 22, 80, 7), QStringLiteral("Nome / Razão Social"), QStringLiteral("NOME_TRANSPORTADORA"));
  campo(d, QStringLiteral("FreteTransp"), QRectF(80, 22, 27, 7), QStringLiteral("Frete por Conta"), QStringLiteral("MODALIDADE_FRETES"));
  campo(d, QStringLiteral("PlacaTransp"), QRectF(107, 22, 25, 7), QStringLiteral("Placa do Veículo"), QStringLiteral("PLACA_VEICULO"));
  campo(d, QStringLiteral("UfPlaca"), QRectF(132, 22, 10, 7), QStringLiteral("UF"), QStringLiteral("UF_PLACA"));
  campo(d, QStringLiteral("CnpjTransp"), QRectF(142, 22, 55, 7), QStringLiteral("CNPJ / CPF"), QStringLiteral("CPF_CNPJ_TRANSPORTADORA"));
  campo(d, QStringLiteral("EnderecoTransp"), QRectF(0, 29, 80, 7), QStringLiteral("Endereço"), QStringLiteral("ENDERECO_TRANSPORTADORA"));
  campo(d, QStringLiteral("CidadeTransp"), QRectF(80, 29, 52, 7), QStringLiteral("Município"), QStringLiteral("CIDADE_TRANSPORTADORA"));
  campo(d, QStringLiteral("UfTransp"), QRectF(132, 29, 10, 7), QStringLiteral("UF"), QStringLiteral("UF_TRANSPORTADORA"));
  campo(d, QStringLiteral("IeTransp"), QRectF(142, 29, 55, 7), QStringLiteral("Inscrição Estadual"), QStringLiteral("IE_TRANSPORTADORA"));
  campo(d, QStringLiteral("Quantidade"), QRectF(0, 36, 25, 7), QStringLiteral("Quantidade"), QStringLiteral("QUANTIDADE_VOLUMES"));
  campo(d, QStringLiteral("Especie"), QRectF(25, 36, 40, 7), QStringLiteral("Espécie"), QStringLiteral("ESPECIE_VOLUMES"));
  campo(d, QStringLiteral("Marca"), QRectF(65, 36, 40, 7), QStringLiteral("Marca"), QStringLiteral("MARCA_VOLUMES"));
  // The weight mask shows at least two and at most four decimals: 12.5 prints with two, 12.3456
  // with all four.
  campo(d, QStringLiteral("PesoBruto"), QRectF(105, 36, 46, 7), QStringLiteral("Peso Bruto"), QStringLiteral("PESO_BRUTO"),
        QStringLiteral("#,0.00##"), Qt::AlignRight | Qt::AlignVCenter);
  campo(d, QStringLiteral("PesoLiquido"), QRectF(151, 36, 46, 7), QStringLiteral("Peso Líquido"), QStringLiteral("PESO_LIQUIDO"),
        QStringLiteral("#,0.00##"), Qt::AlignRight | Qt::AlignVCenter);
  // The last row of cells starts at 36 and ends at 43, so the band needs 44, which replaces the
  // height set at the top. The item sub-report is placed at the same 44; adding a row of cells
  // means moving both.
  d.height = 44;
  d.add(ReportItem::sub(QStringLiteral("ppSubReportItem"), QRectF(0, 44, 197, 0), ppSubReportItem));
  // ppDetailBand2BeforePrint: the items of the note.
  d.beforePrint = [this](zorda::printing::ReportBand&) {
    // The main query gives one row per note, so this band prints once per note and the item lines
    // come from the sub-report, not from repeated detail rows. As in the header, the query is
    // closed, bound to the current note and opened again before the sub-report reads it.
    Q_DanfeConferenciaItem->close();
    Q_DanfeConferenciaItem->paramByName(QStringLiteral("ID_NOTA_FISCAL")).setAsFloat(
        Q_DanfeConferencia->fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
    Q_DanfeConferenciaItem->open();
  };

  // "Dados Adicionais".
  auto& f = g.footer;
  f.name = QStringLiteral("ppGroupFooterBand2");
  f.height = 30;
  f.add(fonte(ReportItem::label(QStringLiteral("ppLabelDadosAdicionais"), QRectF(0, 1, 80, 3.5), QStringLiteral("Dados Adicionais")), 7, true));
  f.add(ReportItem::box(QStringLiteral("ppShapeComplementares"), QRectF(0, 4.5, 130, 25)));
  f.add(fonte(ReportItem::label(QStringLiteral("ppLabelComplementares"), QRectF(0.5, 4.7, 129, 2.6), QStringLiteral("Informações Complementares")),
              5));
  // The memo is created with an empty text and then bound to its field, so the content follows the
  // current note. Word wrap and top alignment let a long text fill the box line by line from under
  // its caption; without wrap it would stay on one line.
  ReportItem complementares = ReportItem::memo(QStringLiteral("ppDBMemoComplementares"), QRectF(0.5, 7.5, 129, 21.5), QString(), false);
  complementares.field = QStringLiteral("INFORMACOES_COMPLEMENTARES");
  complementares.wordWrap = true;
  f.add(fonte(complementares, 6, false, Qt::AlignLeft | Qt::AlignTop));
  f.add(ReportItem::box(QStringLiteral("ppShapeFisco"), QRectF(130, 4.5, 67, 25)));
  f.add(fonte(ReportItem::label(QStringLiteral("ppLabelFisco"), QRectF(130.5, 4.7, 66, 2.6), QStringLiteral("RESERVADO AO FISCO")), 5));
  ReportItem fisco = ReportItem::memo(QStringLiteral("ppDBMemoFisco"), QRectF(130.5, 7.5, 66, 21.5), QString(), false);
  fisco.field = QStringLiteral("INFORMACOES_FISCO");
  fisco.wordWrap = true;
  f.add(fonte(fisco, 6, false, Qt::AlignLeft | Qt::AlignTop));
  // The group is copied here, with its bands and their callbacks. It ends up at index 0, which the
  // logo callback and exibirDanfeConferencia count on.
  r.groups.append(g);

  // RelatorioBeforePrint: the company logo once for the life of the screen.
  r.beforePrint = [this] {
    // The picture is looked up in the report's own copy of the group, because the local g no
    // longer exists when the callback runs. If the item is absent or hidden, the method leaves
    // without setting logoDanfe_, so a later run can still load the logo once it is made visible.
    ReportItem* logo = Relatorio->groups[0].header.item(QStringLiteral("ppImage2"));
    if (!logo || !logo->visible || logoDanfe_)
      return;
    // The flag is set before the attempt, so a logo that fails to load is not tried again on each
    // print. The exception is swallowed on purpose of the flow: the report then goes out with an
    // empty picture instead of being stopped.
    logoDanfe_ = true;
    try {
      logo->image = zorda::framework::CarregaLogotipo();
    } catch (const std::exception&) {
    }
  };
}

// Shows or prints the conference report for the notes stored under key 5 in ZORDA.CLAUSULA_IN,
// which the caller must have filled beforehand. cancelado changes just the large titles, not which
// notes are selected; imprimir chooses between the printer and the preview.
void TF_eDoc::exibirDanfeConferencia(bool cancelado, bool imprimir) {
  montarRelatorioConferencia();
  // The report and its queries are reused between calls. Closing before opening makes the query
  // read the present contents of key 5 instead of keeping the rows of the previous run.
  Q_DanfeConferencia->close();
  Q_DanfeConferencia->open();
  // With no notes found the method ends without a message. The test comes before the buttons are
  // disabled, so there is nothing to restore on this path.
  if (Q_DanfeConferencia->isEmpty())
    return;
  auto& h = Relatorio->groups[0].header;
  // All three titles are written on every run because the labels keep the text of the last one.
  // After a cancelled run they read "Documento", a blank and "Cancelado"; a normal run must put
  // "para" and "Conferência" back.
  h.item(QStringLiteral("ppLabelTitulo1"))->text = QStringLiteral("Documento");
  h.item(QStringLiteral("ppLabelTitulo2"))->text = cancelado ? QStringLiteral(" ") : QStringLiteral("para");
  h.item(QStringLiteral("ppLabelTitulo3"))->text = cancelado ? QStringLiteral("Cancelado") : QStringLiteral("Conferência");
  habilitarBotoes(false, false);
  // Re-enables the buttons from its destructor, so they come back however the method is left,
  // including when print or preview throws. It is declared right after the buttons are disabled
  // and must stay a named variable: an unnamed temporary would be destroyed at once and enable
  // them before the report runs.
  struct Volta {
    TF_eDoc* f;
    ~Volta() { f->habilitarBotoes(true, false); }
  } volta{this};
  if (imprimir)
    Relatorio->print();
  else
    Relatorio->preview();
}

namespace {

// One row per NFS-e of key 5 with the issuer's texts, the taker, the totals and the service taxes,
// each item's tax rounded to 2 decimals before the sum.
const char* const kSqlDanfeConferenciaNFSe =
    "SELECT N.ID_NOTA_FISCAL, N.NUMERO_DOCUMENTO, N.SERIE, N.SITUACAO, TO_CHAR(N.DATA_EMISSAO, 'DD/MM/YYYY') AS DATA_EMISSAO,"
    "       N.CHAVE_ACESSO, MAX(NS.NOTA_SAIDA) AS NUMERO_RPS, E.RAZAO_SOCIAL AS EMITENTE,"
    "       'Telefone: ' || E.FONE AS FONE_EMITENTE, 'Inscr. Estadual/RG: ' || E.INSCRICAO_ESTADUAL AS IE_EMITENTE,"
    "       'Email: ' || E.EMAIL_FINANCEIRO AS EMAIL_EMITENTE, 'CNPJ/CPF: ' || ZORDA.FORMATA_CNPJ(E.CGC) AS CNPJ_EMITENTE,"
    "       'Incrição Municipal: ' || E.INSCRICAO_MUNICIPAL AS IM_EMITENTE,"
    "       'Código Atividade: ' || MAX(NS.CODIGO_ATIVIDADE_SERVICO) AS CODIGO_ATIVIDADE,"
    "       'Código: ' || MAX(S.CODIGO_NATUREZA_OPERACAO) AS CODIGO_NATUREZA,"
    "       N.NOME_DEST, ZORDA.FORMATA_CNPJ(NVL(N.DEST_CNPJ, N.DEST_CPF)) AS CNPJ_DEST,"
    "       N.DEST_LOGRADOURO || ', ' || N.DEST_NUMERO AS ENDERECO_DEST, N.DEST_BAIRRO, N.DEST_MUNICIPIO || ' - ' || N.DEST_UF AS CIDADE_DEST,"
    "       N.DEST_CEP, N.DEST_EMAIL, NVL(N.VALOR_TOTAL, 0) AS VALOR_TOTAL_NOTA, ZORDA.EXTENSO(NVL(N.VALOR_TOTAL, 0)) AS VALOR_TOTAL_EXTENSO,"
    "       SUM(ROUND(NVL(S.VALOR_TOTAL, 0) * NVL(S.ALIQUOTA_INSS, 0) / 100, 2)) AS INSS,"
    "       SUM(ROUND(NVL(S.VALOR_TOTAL, 0) * NVL(S.ALIQUOTA_IR, 0) / 100, 2)) AS IRRF,"
    "       SUM(ROUND(NVL(S.BASE_CALCULO_PIS, 0) * NVL(S.ALIQUOTA_PIS, 0) / 100, 2)) AS PIS,"
    "       SUM(ROUND(NVL(S.BASE_CALCULO_COFINS, 0) * NVL(S.ALIQUOTA_COFINS, 0) / 100, 2)) AS COFINS,"
    "       SUM(ROUND(NVL(S.VALOR_TOTAL, 0) * NVL(S.ALIQUOTA_CSLL, 0) / 100, 2)) AS CSLL,"
    "       MAX(NVL(S.ALIQUOTA_ISSQN, 0)) || '%' AS ALIQUOTAISS,"
    "       SUM(ROUND(NVL(S.VALOR_TOTAL, 0) * NVL(S.ALIQUOTA_ISSQN, 0) / 100, 2)) AS VALOR_ISSQN,"
    "       NVL(N.VALOR_TOTAL, 0) / 100 * 17.59 AS VALOR_APROX_TRIBUTOS, 0 AS DEDUCOES, N.INFORMACOES_COMPLEMENTARES"
    "  FROM ZORDA_NFE.NOTA_FISCAL N"
    "  JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA"
    "  JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"
    "  LEFT JOIN ZORDA_MAT.ITEM_NOTA_SERVICO S ON S.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"
    " WHERE N.ID_NOTA_FISCAL IN (SELECT C.NUMERO FROM ZORDA.CLAUSULA_IN C WHERE C.CHAVE = 5)"
    " GROUP BY N.ID_NOTA_FISCAL, N.NUMERO_DOCUMENTO, N.SERIE, N.SITUACAO, N.DATA_EMISSAO, N.CHAVE_ACESSO, E.RAZAO_SOCIAL, E.FONE,"
    "          E.INSCRICAO_ESTADUAL, E.EMAIL_FINANCEIRO, E.CGC, E.INSCRICAO_MUNICIPAL, N.NOME_DEST, N.DEST_CNPJ, N.DEST_CPF,"
    "          N.DEST_LOGRADOURO, N.DEST_NUMERO, N.DEST_BAIRRO, N.DEST_MUNICIPIO, N.DEST_UF, N.DEST_CEP, N.DEST_EMAIL, N.VALOR_TOTAL,"
    "          N.INFORMACOES_COMPLEMENTARES"
    " ORDER BY N.ID_NOTA_FISCAL";

// The municipality's heading of the NFS-e: a datum of the installation, empty unless set.
QString nfseMunicipio() { return zorda::framework::LibrarySettings::layoutSetting(QStringLiteral("nfse_municipio")); }
// An installation setting like the one above, read as text for a fixed label of the heading rather
// than from the note's data.
QString nfseEnderecoPrefeitura() {
  return zorda::framework::LibrarySettings::layoutSetting(QStringLiteral("nfse_endereco_prefeitura"));
}

// The service lines of one note, reached through its NOTA_SAIDA record. The inner join returns no
// row for a note without services, whereas the heading query uses a LEFT JOIN for the same items,
// so such a note keeps its page and has just no service lines.
const char* const kSqlDanfeConferenciaServico =
    "SELECT S.DESCRICAO, S.QUANTIDADE, S.CODIGO_UNIDADE_MEDIDA AS UNIDADE, S.VALOR_UNITARIO, S.VALOR_TOTAL"
    "  FROM ZORDA_MAT.NOTA_SAIDA NS"
    "  JOIN ZORDA_MAT.ITEM_NOTA_SERVICO S ON S.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"
    " WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"
    " ORDER BY S.SEQUENCIAL_ITEM_NOTA_SERVICO";

}  // namespace

// Builds the NFS-e conference report on the first call, in the same way as the DANFE one: the main
// query supplies one row per note, and band callbacks reopen the detail queries for the current
// note. The query's GROUP BY already reduces a note's service items to sums and maximums, so the
// footer prints totals without adding anything up.
void TF_eDoc::montarRelatorioNFSe() {
  if (RelatorioNFSe)
    return;
  // This must come before the header is assembled, since ppSubReportFatura would otherwise still
  // be null when it is embedded there. If the DANFE report was already built, the call costs
  // nothing.
  montarRelatorioConferencia();  // the instalments' query and sub-report
  Q_DanfeConferenciaNFSe = zorda::framework::novaQuery(QString::fromUtf8(kSqlDanfeConferenciaNFSe));
  Q_DanfeConferenciaNFSe->name = QStringLiteral("Q_DanfeConferenciaNFSe");
  Q_DanfeConferenciaServico = zorda::framework::novaQuery(QString::fromUtf8(kSqlDanfeConferenciaServico));
  // As with the DANFE sources, the reports keep plain pointers to these objects, so they have to
  // remain members that outlive any printing.
  fonteDanfeNFSe_ = std::make_unique<zorda::data::DataSetRowSource>(*Q_DanfeConferenciaNFSe);
  fonteDanfeServico_ = std::make_unique<zorda::data::DataSetRowSource>(*Q_DanfeConferenciaServico);

  // Unlike the other sub-reports this one has no member of its own. After the method returns, the
  // ppSubReportServicos item added to the detail band is what carries it on.
  auto servicos = std::make_shared<zorda::printing::Report>();
  servicos->data = fonteDanfeServico_.get();
  servicos->titleBand.name = QStringLiteral("ppTitleBandServicos");
  servicos->titleBand.height = 8;
  servicos->titleBand.add(fonte(ReportItem::label(QStringLiteral("ppLabelDiscriminacao"), QRectF(0, 0, 100, 4),
                                                  QStringLiteral("Discriminação dos Serviços")),
                                7, true));
  // Like the column table of the DANFE items, but without an alignment flag, because here the
  // alignment follows from whether a format is given.
  struct Coluna {
    const char* rotulo;
    const char* campo;
    double x, w;
    const char* formato;
  };
  static const Coluna colunas[] = {{"Descrição", "DESCRICAO", 0, 100, ""},
                                   {"Quantidade", "QUANTIDADE", 100, 22, "#,0.00"},
                                   {"Unidade", "UNIDADE", 122, 15, ""},
                                   {"Valor", "VALOR_UNITARIO", 137, 30, "#,0.00;-#,0.00"},
                                   {"Total", "VALOR_TOTAL", 167, 30, "#,0.00;-#,0.00"}};
  servicos->detail.name = QStringLiteral("ppDetailBand19");
  servicos->detail.height = 4;
  for (const Coluna& c : colunas) {
    const QString campo = QString::fromLatin1(c.campo);
    // A column with a mask counts as a number and is aligned right; one with an empty format is
    // text and goes left. QUANTIDADE has "#,0.00" and ends up on the right, DESCRICAO on the left.
    // A text column given a mask would therefore also change sides.
    const bool numero = *c.formato != 0;
    servicos->titleBand.add(
        fonte(ReportItem::label(QStringLiteral("ppLabelServico") + campo, QRectF(c.x, 4, c.w, 4), QString::fromUtf8(c.rotulo)), 6, true));
    servicos->detail.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextServico") + campo, QRectF(c.x, 0, c.w, 4), campo,
                                                     QString::fromLatin1(c.formato)),
                               7, false, numero ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter));
  }
  servicos->summary.name = QStringLiteral("ppSummaryBandServicos");
  servicos->summary.height = 5;
  servicos->summary.add(fonte(ReportItem::label(QStringLiteral("ppLabelAproxTributos"), QRectF(0, 0.5, 40, 4),
                                                QStringLiteral("Valor Aprox. Tributos: R$")),
                              7, true));
  servicos->summary.add(fonte(ReportItem::label(QStringLiteral("ppLabelValorAproxTributos"), QRectF(40, 0.5, 100, 4), QString()), 7));
  // The estimate belongs to the note, not to a service line, so it is read from the main query's
  // current row and written into a label, as this sub-report's own data source has no such column.
  // The SQL computes VALOR_TOTAL / 100 * 17.59, so a note of 1000.00 shows 175.90. The percentage
  // in the text is a literal: if the rate in the SQL changes, this text must change with it.
  servicos->summary.beforePrint = [this](zorda::printing::ReportBand& b) {
    b.item(QStringLiteral("ppLabelValorAproxTributos"))->text =
        zorda::printing::formatNumber(Q_DanfeConferenciaNFSe->fieldByName(QStringLiteral("VALOR_APROX_TRIBUTOS")).asFloat(),
                                      QStringLiteral("#,0.00")) +
        QStringLiteral(" (17,59%) Fonte IBPT");
  };

  RelatorioNFSe = std::make_shared<zorda::printing::Report>();
  zorda::printing::Report& r = *RelatorioNFSe;
  r.title = QStringLiteral("NFS-e para Conferência");
  r.data = fonteDanfeNFSe_.get();
  zorda::printing::ReportGroup g;
  g.name = QStringLiteral("ppGroupNFSe");
  // As in the DANFE report, the page break per note depends on this field and on the query being
  // ordered by it, and the group is copied by the append below, so its bands must be complete by
  // then.
  g.field = QStringLiteral("ID_NOTA_FISCAL");
  g.newPage = true;
  auto& h = g.header;
  h.name = QStringLiteral("ppGroupHeaderBand9");
  h.add(ReportItem::picture(QStringLiteral("ppImage5"), QRectF(0, 0, 30, 16), QImage()));
  // The municipality's name and address are read once, while the report is built. A setting
  // changed afterwards does not show until the report is built again.
  h.add(fonte(ReportItem::label(QStringLiteral("ppLabelMunicipio"), QRectF(32, 0, 110, 5), nfseMunicipio()), 9, true));
  h.add(fonte(ReportItem::label(QStringLiteral("ppLabelEnderecoPrefeitura"), QRectF(32, 5, 110, 4), nfseEnderecoPrefeitura()), 7));
  h.add(fonte(ReportItem::label(QStringLiteral("ppLabelTituloNFSe"), QRectF(32, 9, 110, 5),
                                QStringLiteral("NOTA FISCAL ELETRÔNICA DE SERVIÇO - NFS-e")),
              9, true));
  campo(h, QStringLiteral("Rps"), QRectF(143, 0, 54, 6), QStringLiteral("Número do RPS"), QStringLiteral("NUMERO_RPS"));
  campo(h, QStringLiteral("NumeroNota"), QRectF(143, 6, 54, 6), QStringLiteral("Número da Nota"), QStringLiteral("NUMERO_DOCUMENTO"));
  campo(h, QStringLiteral("EmissaoNota"), QRectF(143, 12, 54, 6), QStringLiteral("Data e Hora de Emissão"), QStringLiteral("DATA_EMISSAO"));
  campo(h, QStringLiteral("ChaveNota"), QRectF(0, 18, 197, 6), QStringLiteral("Código de Verificação"), QStringLiteral("CHAVE_ACESSO"));
  // The strings serve both as column names and as the tails of the item names. These are plain
  // data fields without a caption cell, because the SQL already puts captions such as "CNPJ/CPF: "
  // in front of the values; the issuer's name, the first one, has none and is printed in bold.
  const char* const emitente[] = {"EMITENTE", "CNPJ_EMITENTE", "IE_EMITENTE", "IM_EMITENTE", "FONE_EMITENTE", "EMAIL_EMITENTE",
                                  "CODIGO_ATIVIDADE", "CODIGO_NATUREZA"};
  // Fills two columns row by row: even indexes go left, odd ones right, and the integer division i
  // / 2 gives the row. Index 5, EMAIL_EMITENTE, lands at x = 100 and y = 25 + 2 × 4 = 33. The
  // fourth row ends at 41, just above the taker's caption at 42; the bound 8 must match the length
  // of the array.
  for (int i = 0; i < 8; ++i)
    h.add(fonte(ReportItem::dataField(QStringLiteral("ppDBText") + QString::fromLatin1(emitente[i]),
                                      QRectF(i % 2 ? 100 : 0, 25 + (i / 2) * 4.0, 97, 4), QString::fromLatin1(emitente[i])),
                7, i == 0));
  h.add(fonte(ReportItem::label(QStringLiteral("ppLabelTomador"), QRectF(0, 42, 100, 4), QStringLiteral("Dados do Tomador de Serviço")), 7,
              true));
  campo(h, QStringLiteral("NomeTomador"), QRectF(0, 46, 130, 6), QStringLiteral("Nome / Razão Social"), QStringLiteral("NOME_DEST"));
  campo(h, QStringLiteral("CnpjTomador"), QRectF(130, 46, 67, 6), QStringLiteral("CNPJ / CPF"), QStringLiteral("CNPJ_DEST"));
  campo(h, QStringLiteral("EnderecoTomador"), QRectF(0, 52, 100, 6), QStringLiteral("Endereço"), QStringLiteral("ENDERECO_DEST"));
  campo(h, QStringLiteral("BairroTomador"), QRectF(100, 52, 40, 6), QStringLiteral("Bairro"), QStringLiteral("DEST_BAIRRO"));
  campo(h, QStringLiteral("CidadeTomador"), QRectF(140, 52, 57, 6), QStringLiteral("Município"), QStringLiteral("CIDADE_DEST"));
  campo(h, QStringLiteral("ExtensoNota"), QRectF(0, 58, 197, 6), QStringLiteral("Valor por Extenso"), QStringLiteral("VALOR_TOTAL_EXTENSO"));
  const char* const titulos[] = {"ppLabelTitulo1", "ppLabelTitulo2", "ppLabelTitulo3"};
  const char* const textos[] = {"Documento", "para", "Conferência"};
  // The same words as in the DANFE report, but placed lower, from y = 30 to 114. No code here
  // changes them afterwards: this report has no cancelled variant, so the texts set now are the
  // ones printed.
  for (int i = 0; i < 3; ++i)
    h.add(fonte(ReportItem::label(QString::fromLatin1(titulos[i]), QRectF(0, 30 + i * 28.0, 197, 28), QString::fromUtf8(textos[i])), 80,
                true, Qt::AlignCenter));
  // The cells end at 64 and the instalment sub-report starts at 65, equal to this height; the two
  // values belong together.
  h.height = 65;
  h.add(ReportItem::sub(QStringLiteral("ppSubReportFaturaNFSe"), QRectF(0, 65, 197, 0), ppSubReportFatura));
  h.beforePrint = [this](zorda::printing::ReportBand&) {
    // Both reports embed the same instalment sub-report and query, so the rows left there may
    // belong to a note of the other report. Reloading them for each header, with the id taken from
    // the NFS-e query and not from Q_DanfeConferencia, is what makes the sharing work.
    Q_DanfeConferenciaFatura->close();
    Q_DanfeConferenciaFatura->paramByName(QStringLiteral("ID_NOTA_FISCAL")).setAsFloat(
        Q_DanfeConferenciaNFSe->fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
    Q_DanfeConferenciaFatura->open();
  };
  auto& d = r.detail;
  d.name = QStringLiteral("ppDetailBandNFSe");
  // The band has no cells of its own and serves to hold the services sub-report, so a height of 1
  // is enough to separate it from the header.
  d.height = 1;
  d.add(ReportItem::sub(QStringLiteral("ppSubReportServicos"), QRectF(0, 1, 197, 0), servicos));
  d.beforePrint = [this](zorda::printing::ReportBand&) {
    // Loads the services of the current note before the sub-report in this band prints them.
    Q_DanfeConferenciaServico->close();
    Q_DanfeConferenciaServico->paramByName(QStringLiteral("ID_NOTA_FISCAL")).setAsFloat(
        Q_DanfeConferenciaNFSe->fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
    Q_DanfeConferenciaServico->open();
  };
  auto& f = g.footer;
  f.name = QStringLiteral("ppGroupFooterBand9");
  f.height = 30;
  campo(f, QStringLiteral("TotalServicos"), QRectF(0, 1, 49, 6), QStringLiteral("Valor Total dos Serviços"), QStringLiteral("VALOR_TOTAL_NOTA"),
        kValor, Qt::AlignRight | Qt::AlignVCenter);
  campo(f, QStringLiteral("Deducoes"), QRectF(49, 1, 49, 6), QStringLiteral("Deduções"), QStringLiteral("DEDUCOES"), kValor,
        Qt::AlignRight | Qt::AlignVCenter);
  // The rate arrives as finished text, because the SQL appends '%' to the highest ISSQN rate among
  // the note's items; 5 becomes "5%". That is why this cell has no number mask, unlike the amounts
  // beside it.
  campo(f, QStringLiteral("AliquotaIss"), QRectF(98, 1, 49, 6), QStringLiteral("Alíquota ISS"), QStringLiteral("ALIQUOTAISS"));
  campo(f, QStringLiteral("ValorIss"), QRectF(147, 1, 50, 6), QStringLiteral("Valor do ISS"), QStringLiteral("VALOR_ISSQN"), kValor,
        Qt::AlignRight | Qt::AlignVCenter);
  f.add(fonte(ReportItem::label(QStringLiteral("ppLabelRetencoes"), QRectF(0, 8, 60, 4), QStringLiteral("RETENÇÕES")), 7, true));
  // Each pair holds a caption and a column name. The amounts are sums of taxes rounded per item in
  // the SQL, so they can differ by cents from a rate applied to the total: two items of 10.30 at
  // 1.5% give 0.15 + 0.15 = 0.30, while 20.60 at 1.5% would give 0.31. PIS and COFINS use their
  // own bases, the other three the item's total.
  const std::pair<const char*, const char*> retencoes[] = {{"IRRF", "IRRF"}, {"PIS", "PIS"}, {"COFINS", "COFINS"}, {"CSLL", "CSLL"}, {"INSS", "INSS"}};
  double x = 0;
  for (const auto& [rotulo, c] : retencoes) {
    campo(f, QStringLiteral("Retencao") + QString::fromLatin1(c), QRectF(x, 12, 39.4, 6), QString::fromLatin1(rotulo), QString::fromLatin1(c),
          kValor, Qt::AlignRight | Qt::AlignVCenter);
    // Five cells of 39.4 fill the 197 units of the page exactly; a further tax in the list needs
    // narrower cells.
    x += 39.4;
  }
  campo(f, QStringLiteral("Observacoes"), QRectF(0, 19, 197, 10), QStringLiteral("Outras Informações"),
        QStringLiteral("INFORMACOES_COMPLEMENTARES"));
  r.groups.append(g);
  r.beforePrint = [this] {
    // Each report has its own picture item and therefore its own flag. Having loaded the logo for
    // the DANFE report does not fill this one.
    ReportItem* logo = RelatorioNFSe->groups[0].header.item(QStringLiteral("ppImage5"));
    if (!logo || !logo->visible || logoNFSe_)
      return;
    // Set before loading, so that a failure is not repeated on later runs and the report appears
    // without the logo.
    logoNFSe_ = true;
    try {
      logo->image = zorda::framework::CarregaLogotipo();
    } catch (const std::exception&) {
    }
  };
}

// Previews the NFS-e conference for the notes of key 5, which must be in place before the call as
// for the DANFE. The query is reopened each time to pick up the current selection, and an empty
// result ends the method silently before any button is touched.
void TF_eDoc::exibirNFSeConferencia() {
  montarRelatorioNFSe();
  Q_DanfeConferenciaNFSe->close();
  Q_DanfeConferenciaNFSe->open();
  if (Q_DanfeConferenciaNFSe->isEmpty())
    return;
  habilitarBotoes(false, false);
  // Gives the buttons back when preview returns or throws, by the same destructor technique as in
  // exibirDanfeConferencia.
  struct Volta {
    TF_eDoc* f;
    ~Volta() { f->habilitarBotoes(true, false); }
  } volta{this};
  RelatorioNFSe->preview();
}

}  // namespace zorda::edoc
