/*
 * Prints delivery orders for a chosen set of loads. Two button handlers drive it: one takes a load
 * range from a modal dialog, the other passes its own load as both ends of the range. Both have
 * ordemEntregaNotas put the matching invoices under key 0, stop with a message when it counts
 * none, and otherwise show a report object built on first use and kept. The report's SQL takes its
 * invoices from key 0, so the key has to be filled before the report is shown, and its content
 * decides what is printed.
 */
#include "billing/screen/U_Ordem_Carregamento.h"

#include "billing/invoices/U_nota_faturada.h"
#include "billing/screen/U_Faturamento.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QGridLayout>
#include <QIntValidator>

namespace zorda::billing {

// Holds the one dialog that criaImpressaoParametros builds and liberaImpressaoParametros frees. It
// is empty before the first call and after the release, so code that dereferences it has to call
// criaImpressaoParametros first.
LibraryGlobal<TF_Faturamento_Impressao_Parametros> F_Faturamento_Impressao_Parametros;

namespace {

using zorda::printing::ReportBand;
using zorda::printing::ReportItem;

// One row per item of the key-0 invoices; the delivery place is the invoice's rural property, else
// the client's address; the date in words from the issuer's city and the departure date.
const char* kOrdem = R"(SELECT R.SEQUENCIAL_ROMANEIO, R.DATA_SAIDA, R.PLACA_VEICULO, NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA,
       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.CGC CNPJ_EMPRESA, E.INSCRICAO_ESTADUAL INSCRICAO_EMPRESA, E.FONE FONE_EMPRESA,
       E.FAX FAX_EMPRESA, E.ENDERECO || ', ' || E.NUMERO ENDERECO_EMPRESA, E.CEP CEP_EMPRESA, E.CIDADE CIDADE_EMPRESA,
       E.UF UF_EMPRESA,
       C.NOME CLIENTE, C.FONE FONE_CLIENTE, C.CGC CNPJ_CLIENTE, C.INSCRICAO_ESTADUAL INSCRICAO_CLIENTE,
       NVL(PR.ENDERECO, C.ENDERECO) ENDERECO, NVL(PR.CEP, C.CEP) CEP, NVL(CP.DESCRICAO, CC.DESCRICAO) CIDADE,
       NVL(CP.UF, C.UF) UF, PR.COMPLEMENTO ITINERARIO,
       T.RAZAO_SOCIAL TRANSPORTADORA, F.NOME MOTORISTA, EN.CPF_CNPJ CPF_MOTORISTA,
       P.DESCRICAO PRODUTO, NVL(UM.DESCRICAO, P.CODIGO_UNIDADE_MEDIDA) UNIDADE, I.QUANTIDADE,
       SUBSTR(ZORDA_VEN.PKG_ITEM_PEDIDO_LOTE.VOLUMES(I.SEQUENCIAL_ITEM_PEDIDO, P.CODIGO_MATERIAL), 1, 50) VOLUMES,
       E.CIDADE || ', ' || TO_CHAR(R.DATA_SAIDA, 'DD') || ' de '
         || TRIM(TO_CHAR(R.DATA_SAIDA, 'month', 'NLS_DATE_LANGUAGE=PORTUGUESE')) || ' de ' || TO_CHAR(R.DATA_SAIDA, 'YYYY')
         DATA_EXTENSO
  FROM ZORDA_MAT.NOTA_SAIDA NS
  JOIN ZORDA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO
  JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA
  JOIN ZORDA_VEN.ITEM_SAIDA_PRODUTO I ON I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
  LEFT JOIN ZORDA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  LEFT JOIN ZORDA_MAT.UNIDADE_MEDIDA UM ON UM.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA
  LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
  LEFT JOIN ZORDA_FIN.CIDADE CC ON CC.ID_CIDADE = C.ID_CIDADE
  LEFT JOIN ZORDA_AGR.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NS.ID_PROPRIEDADE_RURAL
  LEFT JOIN ZORDA_FIN.CIDADE CP ON CP.ID_CIDADE = PR.ID_CIDADE
  LEFT JOIN ZORDA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = NS.SEQUENCIAL_TRANSPORTADORA
  LEFT JOIN ZORDA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA
  LEFT JOIN ZORDA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE
 WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 0)
 ORDER BY R.SEQUENCIAL_ROMANEIO, NS.NOTA_SAIDA, P.DESCRICAO)";

// BETWEEN includes both ends, so equal bounds select a single load. The load number stays in the
// select list although the caller reads just the invoice, because with DISTINCT the database
// accepts only selected expressions in ORDER BY.
const char* kNotasDoIntervalo = R"(SELECT DISTINCT N.SEQUENCIAL_NOTA_SAIDA, R.SEQUENCIAL_ROMANEIO
  FROM ZORDA_MAT.NOTA_SAIDA N
  JOIN ZORDA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO
 WHERE R.SEQUENCIAL_ROMANEIO BETWEEN :sequencial_romaneio_inicial AND :sequencial_romaneio_final
   AND n.situacao IN ('G','I')
 ORDER BY R.SEQUENCIAL_ROMANEIO, N.SEQUENCIAL_NOTA_SAIDA)";

QFont fonte(int pontos, bool negrito = false) {
  QFont f(QStringLiteral("Arial"), pontos);
  f.setBold(negrito);
  return f;
}

// Takes the item by value and hands it back, so a freshly made label or field can be styled inside
// the add call. Without a third argument the text sits left and vertically centred.
ReportItem comFonte(ReportItem i, const QFont& f, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
  i.font = f;
  i.alignment = a;
  return i;
}

}  // namespace

// Builds the whole layout once; the rows are read later, when the report prints. The report keeps
// a raw pointer to fonte_ and callbacks that capture this, so a copy of the public shared pointer
// must not be printed after this object is gone. DataModule_Library has to exist already, since
// its connection is taken here.
RP_Ordem_Carregamento::RP_Ordem_Carregamento() {
  Q_Ordem_Carregamento.setConnection(&zorda::framework::DataModule_Library->Database1);
  Q_Ordem_Carregamento.sql().setText(QString::fromUtf8(kOrdem));
  // Reads through Q_Ordem_Carregamento, which is declared earlier in the class and is therefore
  // destroyed after this row source.
  fonte_ = std::make_unique<zorda::data::DataSetRowSource>(Q_Ordem_Carregamento);
  report = std::make_shared<zorda::printing::Report>();
  zorda::printing::Report& r = *report;
  r.title = QStringLiteral("Ordem de Entrega");
  r.data = fonte_.get();
  // Closing and reopening runs the SQL again for each print, so a report object kept from an
  // earlier click shows what key 0 holds now and not the earlier invoices.
  r.beforePrint = [this] {
    Q_Ordem_Carregamento.close();
    Q_Ordem_Carregamento.open();
  };
  const QFont rotulo = fonte(8, true), valor = fonte(8);
  // Places a bold caption and, right after it, the field's value: the value starts at x + wl. For
  // "CNPJ:" in the page header, x 32 and width 12 put the value at 44; with width 45 it ends at
  // 89, just before the next caption at 90. Check that sum when widening a pair.
  auto par = [&](ReportBand& b, const char* nome, const char* texto, double x, double y, double wl, double wv, const char* campo,
                 const char* formato = "") {
    // Captions go through fromUtf8 because some carry accents, such as "Endereço:"; the item and
    // field names are plain ASCII, so Latin-1 is enough for them.
    b.add(comFonte(ReportItem::label(QStringLiteral("ppLabel") + QLatin1String(nome), QRectF(x, y, wl, 5), QString::fromUtf8(texto)),
                   rotulo));
    b.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBText") + QLatin1String(nome), QRectF(x + wl, y, wv, 5), QLatin1String(campo),
                                         QLatin1String(formato)),
                   valor));
  };
  // The issuer's block, the load's number and departure date.
  ReportBand& h = r.pageHeader;
  h.height = 30;
  // Starts with an empty image; the band's beforePrint finds this item by its name and fills it,
  // so the two name strings must stay the same.
  h.add(ReportItem::picture(QStringLiteral("ppImageLogo"), QRectF(0, 0, 30, 20), QImage()));
  h.add(comFonte(ReportItem::label(QStringLiteral("ppLabelTitulo"), QRectF(60, 0, 80, 7), QStringLiteral("Ordem de Entrega")), fonte(13, true),
                 Qt::AlignCenter));
  h.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextEmpresa"), QRectF(32, 8, 120, 5), QStringLiteral("RAZAO_SOCIAL_EMPRESA")),
                 fonte(9, true)));
  h.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextEnderecoEmpresa"), QRectF(32, 13, 120, 4),
                                       QStringLiteral("ENDERECO_EMPRESA")),
                 valor));
  par(h, "CNPJEmpresa", "CNPJ:", 32, 17, 12, 45, "CNPJ_EMPRESA");
  par(h, "InscricaoEmpresa", "Insc.Est.:", 90, 17, 16, 40, "INSCRICAO_EMPRESA");
  par(h, "FoneEmpresa", "Fone:", 32, 22, 12, 35, "FONE_EMPRESA");
  par(h, "FaxEmpresa", "Fax:", 90, 22, 16, 35, "FAX_EMPRESA");
  par(h, "Numero", "Nº", 155, 8, 8, 34, "SEQUENCIAL_ROMANEIO");
  par(h, "Data", "Data", 155, 14, 10, 32, "DATA_SAIDA", "dd/mm/yyyy");
  h.beforePrint = [this](ReportBand& b) {
    // The company logo once for the screen's life; a failure leaves it empty.
    if (ReportItem* logo = b.item(QStringLiteral("ppImageLogo")); logo && !logo_) {
      // Raised before the load, so a failed attempt counts too and the following page headers
      // don't try again. Only std::exception is swallowed; anything else leaves the callback.
      logo_ = true;
      try {
        logo->image = zorda::framework::CarregaLogotipo();
      } catch (const std::exception&) {
      }
    }
  };
  // One group per load: the customer, the carrier and the driver, the column titles.
  zorda::printing::ReportGroup carga;
  carga.name = QStringLiteral("ppGroupRomaneio");
  // The group breaks when this field changes, which works because the SQL sorts by load first.
  // With another leading sort column, one load could be split over several groups.
  carga.field = QStringLiteral("SEQUENCIAL_ROMANEIO");
  carga.newPage = true;
  ReportBand& g = carga.header;
  // The column titles sit at 37 and are 5 high, so they end exactly at 42, directly above the
  // first item row.
  g.height = 42;
  par(g, "Cliente", "Cliente:", 0, 0, 16, 110, "CLIENTE");
  par(g, "FoneCliente", "Fone:", 130, 0, 12, 55, "FONE_CLIENTE");
  par(g, "Endereco", "Endereço:", 0, 5, 18, 108, "ENDERECO");
  par(g, "Cidade", "Cidade:", 0, 10, 16, 60, "CIDADE");
  par(g, "UF", "UF:", 80, 10, 8, 12, "UF");
  par(g, "Cep", "Cep:", 105, 10, 10, 25, "CEP");
  par(g, "CNPJCliente", "CNPJ:", 0, 15, 12, 50, "CNPJ_CLIENTE");
  par(g, "InscricaoCliente", "Insc.Est.:", 70, 15, 16, 45, "INSCRICAO_CLIENTE");
  par(g, "Transportador", "Transportador:", 0, 20, 25, 100, "TRANSPORTADORA");
  par(g, "Motorista", "Motorista:", 0, 25, 18, 80, "MOTORISTA");
  par(g, "CPF", "CPF:", 105, 25, 10, 35, "CPF_MOTORISTA");
  par(g, "Placa", "Placa:", 150, 25, 12, 30, "PLACA_VEICULO");
  par(g, "Itinerario", "Itinerário:", 0, 30, 18, 170, "ITINERARIO");
  // One table feeds both the titles and the item rows, so a column's title and value share their
  // position and width. The columns leave a gap of 2: Produto runs from 22 to 112 and Quantidade
  // starts at 114. The last one ends at 163 + 34 = 197, the right edge of the declaration too.
  const struct {
    const char *nome, *titulo, *campo, *formato;
    double x, w;
  } colunas[] = {{"Nota", "Nota", "NOTA_SAIDA", "", 0, 20},
                 {"Produto", "Produto", "PRODUTO", "", 22, 90},
                 {"Quantidade", "Quantidade", "QUANTIDADE", ",0.000", 114, 25},
                 {"Unidade", "Unidade", "UNIDADE", "", 141, 20},
                 {"Volumes", "Volumes", "VOLUMES", "", 163, 34}};
  r.detail.height = 5;
  for (const auto& c : colunas) {
    g.add(comFonte(ReportItem::label(QStringLiteral("ppLabelColuna") + QLatin1String(c.nome), QRectF(c.x, 37, c.w, 5),
                                     QString::fromUtf8(c.titulo)),
                   rotulo));
    r.detail.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextItem") + QLatin1String(c.nome), QRectF(c.x, 0, c.w, 5),
                                                QLatin1String(c.campo), QLatin1String(c.formato)),
                          valor));
  }
  // The receipt declaration with the date in words and the signature lines.
  ReportBand& f = carga.footer;
  // The lowest item starts at 42 and is 4 high, so it ends at 46 within the band.
  f.height = 50;
  f.add(comFonte(ReportItem::label(QStringLiteral("ppLabelDeclaracao"), QRectF(0, 4, 197, 5),
                                   QStringLiteral("Declaro para os devidos fins, que retirei os produtos acima discriminados em perfeito "
                                                  "estado e condições de uso.")),
                 valor));
  f.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextDataExtenso"), QRectF(0, 12, 197, 5), QStringLiteral("DATA_EXTENSO")),
                 valor, Qt::AlignRight | Qt::AlignVCenter));
  // The two signature blocks are 90 wide each, 0 to 90 and 107 to 197; the names below are centred
  // on the same rectangles, so move a line and its texts together.
  f.add(ReportItem::line(QStringLiteral("ppLineEmpresa"), QRectF(0, 32, 90, 0)));
  f.add(ReportItem::line(QStringLiteral("ppLineCliente"), QRectF(107, 32, 90, 0)));
  f.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextAssinaturaEmpresa"), QRectF(0, 33, 90, 4),
                                       QStringLiteral("RAZAO_SOCIAL_EMPRESA")),
                 valor, Qt::AlignCenter));
  f.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextAssinaturaCNPJEmpresa"), QRectF(0, 37, 90, 4), QStringLiteral("CNPJ_EMPRESA")),
                 valor, Qt::AlignCenter));
  f.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextAssinaturaCliente"), QRectF(107, 33, 90, 4), QStringLiteral("CLIENTE")), valor,
                 Qt::AlignCenter));
  f.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextAssinaturaCNPJCliente"), QRectF(107, 37, 90, 4),
                                       QStringLiteral("CNPJ_CLIENTE")),
                 valor, Qt::AlignCenter));
  f.add(comFonte(ReportItem::label(QStringLiteral("ppLabelResponsavel"), QRectF(107, 42, 90, 4), QStringLiteral("Responsável pela Entrega")),
                 valor, Qt::AlignCenter));
  // Added last because g and f refer to the local carga, which has to be complete by now.
  r.groups << carga;
}

// Catches everything just to close the query before passing the error on, so the cursor doesn't
// stay open after a failed preview.
void RP_Ordem_Carregamento::mostra() {
  try {
    report->preview();
  } catch (...) {
    Q_Ordem_Carregamento.close();
    throw;
  }
  Q_Ordem_Carregamento.close();
}

// Replaces the content of key 0 and returns the number of invoices inserted. The search is opened
// before the key is cleared, so if it raises, the old content stays. With no match the key is left
// empty and the result is 0, which both callers check before showing the report.
int ordemEntregaNotas(double romaneioInicial, double romaneioFinal) {
  auto q = zorda::framework::novaQuery(QString::fromUtf8(kNotasDoIntervalo));
  q->paramByName(QStringLiteral("sequencial_romaneio_inicial")).setAsFloat(romaneioInicial);
  q->paramByName(QStringLiteral("sequencial_romaneio_final")).setAsFloat(romaneioFinal);
  q->open();
  // Without this, invoices from the previous request would be printed along with the new ones.
  zorda::framework::LimpaClausulaIn(0);
  int notas = 0;
  for (q->first(); !q->eof(); q->next(), ++notas)
    zorda::framework::InsereClausulaIn(0, q->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat());
  return notas;
}

// ---------------------------------------------------------------- the range dialog

TF_Faturamento_Impressao_Parametros::TF_Faturamento_Impressao_Parametros(TComponent* owner)
    : TFilter(owner, QStringLiteral("F_Faturamento_Impressao_Parametros")) {
  setCaption(QStringLiteral("Impressão"));
  auto* grade = new QGridLayout(ClientArea);
  Romaneio_Inicial = new TEdit(this, ClientArea, QStringLiteral("Romaneio_Inicial"));
  Romaneio_Final = new TEdit(this, ClientArea, QStringLiteral("Romaneio_Final"));
  // Limits typing to whole numbers up to nine digits, but zero and an empty field still get
  // through; B_OKClick turns those away.
  for (TEdit* e : {Romaneio_Inicial, Romaneio_Final})
    e->setValidator(new QIntValidator(0, 999999999, e));
  grade->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Romaneio Inicial")), 0, 0);
  grade->addWidget(Romaneio_Inicial, 0, 1);
  grade->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Romaneio Final")), 1, 0);
  grade->addWidget(Romaneio_Final, 1, 1);
  resize(300, 130);
}

// The same dialog object is shown repeatedly, so the earlier answer and numbers are wiped here. A
// leftover ok from an accepted run would otherwise make the caller print after a dismissal that
// never reaches B_CancelaClick.
void TF_Faturamento_Impressao_Parametros::FormShow(TComponent* Sender) {
  TFilter::FormShow(Sender);
  ok = false;
  Romaneio_Inicial->setText(QString());
  Romaneio_Final->setText(QString());
  Romaneio_Inicial->setFocus();
}

// Text that doesn't parse, an empty field included, reads as 0 and is refused by the first check.
// From 1031 to 1031 passes as a single load; from 1040 to 1031 is refused by the second. The base
// handler runs only once both checks pass.
void TF_Faturamento_Impressao_Parametros::B_OKClick(TComponent* Sender) {
  if (inicial() <= 0 || final_() <= 0) {
    MessageDlg(QStringLiteral("Romaneio inicial e/ou final deve ser maior que ZERO !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Romaneio_Inicial->setFocus();
    return;
  }
  if (inicial() > final_()) {
    MessageDlg(QStringLiteral("Romaneio inicial não pode ser maior que o final !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Romaneio_Inicial->setFocus();
    return;
  }
  Banco = 0;
  ok = true;
  TFilter::B_OKClick(Sender);
}

void TF_Faturamento_Impressao_Parametros::B_CancelaClick(TComponent* Sender) {
  ok = false;
  TFilter::B_CancelaClick(Sender);
}

// Can be called repeatedly: a dialog already found for this application is kept.
void criaImpressaoParametros(TApplication* app) {
  if (!F_Faturamento_Impressao_Parametros.getIn(app))
    F_Faturamento_Impressao_Parametros = zorda::ui::create<TF_Faturamento_Impressao_Parametros>(app);
}

void liberaImpressaoParametros() {
  if (TF_Faturamento_Impressao_Parametros* f = F_Faturamento_Impressao_Parametros.get()) {
    f->Free();
    // Cleared after the Free so that no one picks up the freed dialog, and a second release does
    // nothing.
    F_Faturamento_Impressao_Parametros = nullptr;
  }
}

// ---------------------------------------------------------------- the two "&Ordem Entrega" buttons

// The billing screen: a range of loads typed in the dialog, the refresh timer stopped meanwhile.
void TF_Faturamento::b_ordem_entregaClick(TComponent*) {
  Timer1->setEnabled(false);
  // The destructor calls religaPesquisaAutomatica on every way out from here: cancelled dialog, no
  // invoices, an exception or a finished preview.
  struct Relogio {
    TF_Faturamento* f;
    ~Relogio() { f->religaPesquisaAutomatica(); }
  } relogio{this};
  criaImpressaoParametros(application());
  TF_Faturamento_Impressao_Parametros* dialogo = F_Faturamento_Impressao_Parametros;
  dialogo->ShowModal();
  // The caller goes by this flag and not by a result of ShowModal, so B_OKClick has to set it for
  // printing to go ahead.
  if (!dialogo->ok)
    return;
  if (ordemEntregaNotas(dialogo->inicial(), dialogo->final_()) == 0) {
    MessageDlg(QStringLiteral("Não há ordens de entrega a serem impressas !"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return;
  }
  // Built on the first print and reused afterwards, which also keeps the logo already loaded.
  if (!ordemEntrega_)
    ordemEntrega_ = std::make_shared<RP_Ordem_Carregamento>();
  ordemEntrega_->mostra();
}

// The billed-invoice list: its load's invoices.
void TF_Nota_Faturada::b_ordem_entregaClick(TComponent*) {
  const double load = romaneio();
  if (ordemEntregaNotas(load, load) == 0) {
    MessageDlg(QStringLiteral("Não há ordens de entrega a serem impressas !"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    // Has to end the handler here, since key 0 is empty and the report would have no rows.
    Abort();
  }
  if (!ordemEntrega_)
    ordemEntrega_ = std::make_shared<RP_Ordem_Carregamento>();
  ordemEntrega_->mostra();
}

namespace {

// As the billing screen's "&Ordem Entrega" opens it.
const ScreenRegistration registro({QStringLiteral("TF_Faturamento_Impressao_Parametros"), {QStringLiteral("SEQUENCIAL_ROMANEIO")},
                                   {QStringLiteral("1031")},
                                   [](const QStringList& k) {
                                     // The invoice list merely stands behind the dialog; the
                                     // callback doesn't use it. Nothing reads ok afterwards, so
                                     // confirming the dialog opened this way prints nothing.
                                     sobreNotaFaturadaNoRomaneio(screenKeyNumber(k[0]), [](TF_Nota_Faturada&) {
                                       criaImpressaoParametros(TApplication::current());
                                       F_Faturamento_Impressao_Parametros->ShowModal();
                                     });
                                   }});

}  // namespace

}  // namespace zorda::billing
