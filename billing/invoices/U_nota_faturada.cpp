/*
 * Runs the billed-invoice list of one load: shows the invoices, decides which actions each row
 * allows, and edits, cancels and prints them. FormShow takes the load from the billing screen,
 * reads the configuration and opens the queries; from then on Q_Nota_FiscalAfterScroll sets the
 * buttons at each row change. The print actions collect invoice keys under hand-over key 0 or 1 or
 * in clausula_in, and the code that prints reads them from there. Manual changes go through
 * F_Faturamento_Nota_Saida, which works on the same Q_Nota_Fiscal, so its posts and deletes come
 * back as events here.
 */
#include "billing/invoices/U_nota_faturada.h"
#include "platform/data/currency.h"

#include "billing/invoices/U_AtualizaObservacaoNota.h"
#include "billing/screen/U_Faturamento.h"
#include "billing/invoices/U_Faturamento_Nota_Saida.h"
#include "billing/invoices/U_Faturamento_Mensagem.h"
#include "billing/invoices/U_Nota_Faturada_CTRC.h"
#include "billing/invoices/U_Nota_Faturada_Volumes.h"
#include "billing/invoices/U_Nota_Fiscal_Cancela.h"
#include "billing/screen/U_Ordem_Carregamento.h"
#include "billing/invoices/U_Numero_Nota.h"
#include "billing/invoices/U_Receituarios.h"
#include "billing/invoices/U_Receituarios_sql.h"
#include "billing/invoices/U_nota_faturada_impressao_sql.h"
#include "billing/invoices/U_nota_faturada_sql.h"
#include "framework/DataModule_Library.h"
#include "framework/PrintDispatch.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/LogAuditoria.h"
#include "platform/printing/displayformat.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"
#include "edoc/nfe/U_NFe.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::billing {

using zorda::framework::ExecutaImpressao;
using zorda::framework::FalhaImpressao;
using zorda::framework::OrigemNomeLayout;
using zorda::framework::PrintFamily;

// Filled by criaNotaFaturada and cleared by liberaNotaFaturada; the print dispatch receives its
// address.
LibraryGlobal<TF_Nota_Faturada> F_Nota_Faturada;
// Empty until it is assigned. Calling an empty std::function throws, so a caller has to test it
// first.
std::function<void(const TituloReceberNota& titulo)> titulosReceberNota;

namespace {

namespace sql = sql_nota_faturada;

const QColor kDenegada(0x1D, 0x9E, 0xA5);  // the legend's colour value 10853917 (0xA59E1D: blue, green, red bytes)

// Used for both the grid rows and the legend, which keeps their colours equal. A text not listed
// here, "Impressa" included, gives black.
QColor corDaSituacao(const QString& descricao) {
  if (descricao == u"Cancelada")
    return Qt::gray;
  if (descricao == u"Denegada")
    return kDenegada;
  if (descricao == u"Gerada")
    return Qt::darkGreen;
  return Qt::black;
}

// The one test for the two meat-packer lines. An empty text, as ramoDaLinha returns for an empty
// list, gives false.
bool frigorifico(const QString& ramo) { return ramo == u"FRIG" || ramo == u"SOAP"; }

// A number as the messages write it: no decimals when whole.
QString numeroTexto(double v) {
  // 15 gives "15" and 15.5 gives "15.50". The result also builds clausula_in, where a key must
  // appear without decimals.
  return v == qint64(v) ? QString::number(qint64(v)) : QString::number(v, 'f', 2);
}

// A value as FloatToStr writes it under the system's format (comma decimal separator, no grouping).
QString floatToStr(double v) { return QString::number(v, 'g', 15).replace(u'.', u','); }

QString valorTexto(double v) { return zorda::printing::formatNumber(v, QStringLiteral("###,###,##0.00")); }

// Only the text role of a copy of the palette is changed, so the widget keeps its other colours.
void setCorFonte(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  w->setPalette(p);
}

}  // namespace

// The order of the steps matters: sql_impressao keeps the print statement that buildQueries has
// just loaded, and the three child forms, which take this list as owner and as argument, come
// after the grid and the queries are set up.
TF_Nota_Faturada::TF_Nota_Faturada(TComponent* owner) : TF_EntryGrid2(owner, QStringLiteral("F_Nota_Faturada")) {
  buildLayout();
  buildQueries();
  buildDuplicateQueries();
  buildDocumentReport();
  MainTable = &Q_Nota_Fiscal;
  Grid = DBGrid1;
  sql_impressao = Q_Imprime_Nota.sql().text();
  F_Nota_Faturada_Volumes = zorda::ui::create<TF_Nota_Faturada_Volumes>(this, this);
  F_Faturamento_Nota_Saida = zorda::ui::create<TF_Faturamento_Nota_Saida>(this, this);
  F_Receituarios = zorda::ui::create<TF_Receituarios>(this, this);

  // The design values of the layouts' printers; a layout changes them and they stay changed.
  struct Desenho {
    zorda::printing::TRDprint* p;
    int linhas, colunas;
    zorda::printing::TLinha lpp;
    zorda::printing::TSize cpp;
  };
  using zorda::printing::TLinha;
  using zorda::printing::TSize;
  // Each entry gives one printer its lines, columns, line pitch and character pitch: RDPrintDup,
  // for example, gets 36 lines of 80 columns, 6 lines and 10 characters to the inch.
  for (const Desenho& d : {Desenho{&RDprint, 72, 170, TLinha::Seis, TSize::S20cpp},
                           Desenho{&RDprint1, 64, 80, TLinha::Oito, TSize::S17cpp},
                           Desenho{&RDprint2, 66, 80, TLinha::Seis, TSize::S12cpp},
                           Desenho{&RDprint3, 66, 80, TLinha::Seis, TSize::S12cpp},
                           Desenho{&RDprint4, 66, 80, TLinha::Seis, TSize::S10cpp},
                           Desenho{&RDPrintDup, 36, 80, TLinha::Seis, TSize::S10cpp}}) {
    d.p->TamanhoQteLinhas = d.linhas;
    d.p->TamanhoQteColunas = d.colunas;
    d.p->TamanhoQteLPP = d.lpp;
    d.p->FonteTamanhoPadrao = d.cpp;
    d.p->UsaGerenciadorImpr = true;
    d.p->OpcoesPreview.Preview = false;
    d.p->PortaComunicacao = QStringLiteral("LPT1");
  }
  // A cancel in this printer ends in Abort, whose exception unwinds the print in progress.
  RDprint.OnCancel = [this] { RDprintCancel(); };
  PrintDialog1 = new zorda::framework::TPrintDialog(this, QStringLiteral("PrintDialog1"));
}

// The components go while the query members of this class still exist. C++ destroys members only
// after this body, and the grid and the child forms refer to those members.
TF_Nota_Faturada::~TF_Nota_Faturada() { destroyComponents(); }

void TF_Nota_Faturada::buildLayout() {
  setCaption(QStringLiteral("Notas Faturadas"));
  // Of the inherited toolbar only "Sair" shows.
  for (TSpeedButton* b : {B_Novo, B_Altera, B_Exclui, B_Filtro, B_Print})
    b->setVisible(false);
  ToolBar1->ButtonWidth = 105;
  auto botao = [&](const char* nome, const char* caption, const char* hint = "") {
    auto* b = new TSpeedButton(this, ToolBar1, QLatin1String(nome), QString::fromUtf8(caption));
    b->setHint(QString::fromUtf8(hint));
    ToolBar1->addControl(b);
    return b;
  };
  b_desfazer = botao("b_desfazer", "&Desfazer", "Exclui as Notas Fiscais geradas e volta a situação do Pedido para Aprovado.");
  b_imprime_nota = botao("b_imprime_nota", "&Nota Fiscal");
  b_imprime_boleto = botao("b_imprime_boleto", "&Boleto");
  b_imprime_duplicata = botao("b_imprime_duplicata", "&Duplicata");
  b_seleciona_todos = botao("b_seleciona_todos", "Selecionar &Todos");
  b_altera_volume = botao("b_altera_volume", "&Alterar Volumes", "Alterar volumes da nota");
  b_Exportacao_Frete = botao("b_Exportacao_Frete", "Gerar CTRC");
  b_altera_obs = botao("b_altera_obs", "Alterar Obs", "Alterar Observação");
  b_libera_notas = botao("b_libera_notas", "Liberar Notas");
  b_ordem_entrega = botao("b_ordem_entrega", "&Ordem Entrega");

  auto* corpo = new QHBoxLayout(ClientArea);
  corpo->setContentsMargins(0, 0, 0, 0);
  auto* esquerda = new QVBoxLayout;
  DBGrid1 = new TDBGrid(this, ClientArea, QStringLiteral("DBGrid1"));
  DBGrid1->setMultiSelect(true);
  // Only the fiscal seal and the dates take typing, and only while the row allows it (row change).
  auto digitavel = [](const char* campo, const char* titulo, int largura) {
    TColumn c = readOnlyColumn(campo, titulo, largura);
    c.ReadOnly = false;
    c.Editable = true;
    return c;
  };
  // Read-only is the starting state; Q_Nota_FiscalAfterScroll lifts it for the rows that take
  // typing.
  DBGrid1->ReadOnly = true;
  DBGrid1->setDataSource(&DS_Nota_Fiscal);
  DBGrid1->PopupMenu = PopupMenu1;
  DBGrid1->setColumns({readOnlyColumn("NUMERO_PEDIDO", "Pedido", 60), readOnlyColumn("DESCRICAO_CATEGORIA", "Categoria", 110),
                       readOnlyColumn("NOTA_SAIDA", "Nota Fiscal", 70), readOnlyColumn("CODIGO_CLIENTE", "Cliente", 55),
                       readOnlyColumn("RAZAO_SOCIAL", "Razão Social", 225), readOnlyColumn("NOME_FANTAZIA", "Fantasia", 225),
                       readOnlyColumn("VALOR_TOTAL", "Valor", 85), readOnlyColumn("DESCRICAO_SITUACAO", "Situação", 70),
                       readOnlyColumn("BOLETO", "Boleto", 45), readOnlyColumn("DUPLICATA", "Duplicata", 55),
                       digitavel("SELO_FISCAL_NUMERO", "Selo Fiscal", 70), digitavel("SELO_FISCAL_DIGITO", "Díg.", 30),
                       readOnlyColumn("SERIE", "Serie", 40), digitavel("DATA_EMISSAO", "Emissão", 75),
                       digitavel("DATA_SAIDA", "Saída", 75)});
  DBGrid1->OnDrawColumnCell = bindHandler<TF_Nota_Faturada>(this, &TF_Nota_Faturada::DBGrid1DrawColumnCell);
  DBGrid1->OnTitleClick = bindHandler<TF_EntryGrid2>(this, &TF_EntryGrid2::OnCliqueTitulo);
  esquerda->addWidget(DBGrid1, 1);

  Panel_Rodape = new TPanel(this, ClientArea, QStringLiteral("Panel_Rodape"));
  auto* rodape = new QHBoxLayout(Panel_Rodape);
  lbl_quantidade = new TLabel(this, Panel_Rodape, QStringLiteral("lbl_quantidade"));
  lbl_peso = new TLabel(this, Panel_Rodape, QStringLiteral("lbl_peso"));
  lbl_valor = new TLabel(this, Panel_Rodape, QStringLiteral("lbl_valor"));
  rodape->addWidget(new TLabel(this, Panel_Rodape, QStringLiteral("Label_Quantidade"), QStringLiteral("Quantidade")));
  rodape->addWidget(lbl_quantidade);
  rodape->addWidget(new TLabel(this, Panel_Rodape, QStringLiteral("Label_Peso"), QStringLiteral("Peso Total")));
  rodape->addWidget(lbl_peso);
  rodape->addWidget(new TLabel(this, Panel_Rodape, QStringLiteral("Label_Valor"), QStringLiteral("Valor Total")));
  rodape->addWidget(lbl_valor);
  rodape->addStretch(1);
  esquerda->addWidget(Panel_Rodape);

  Panel_Legenda = new TPanel(this, ClientArea, QStringLiteral("Panel_Legenda"));
  auto* legenda = new QHBoxLayout(Panel_Legenda);
  legenda->addWidget(new TLabel(this, Panel_Legenda, QStringLiteral("Label_Legenda"), QStringLiteral("  Legenda:")));
  // These words must stay equal to the DESCRICAO_SITUACAO texts, because corDaSituacao compares
  // the same strings for the legend and for the rows.
  for (const char* situacao : {"Gerada", "Impressa", "Cancelada", "Denegada"}) {
    auto* l = new TLabel(this, Panel_Legenda, QStringLiteral("Legenda_") + QLatin1String(situacao), QLatin1String(situacao));
    setCorFonte(l, corDaSituacao(QLatin1String(situacao)));
    legenda->addWidget(l);
  }
  legenda->addStretch(1);
  esquerda->addWidget(Panel_Legenda);
  corpo->addLayout(esquerda, 1);

  Panel_Direita = new TPanel(this, ClientArea, QStringLiteral("Panel_Direita"));
  auto* direita = new QVBoxLayout(Panel_Direita);
  b_cancela = new TSpeedButton(this, Panel_Direita, QStringLiteral("b_cancela"), QStringLiteral("&Cancela"));
  b_adiciona = new TSpeedButton(this, Panel_Direita, QStringLiteral("b_adiciona"), QStringLiteral("&Adiciona"));
  b_modifica = new TSpeedButton(this, Panel_Direita, QStringLiteral("b_modifica"), QStringLiteral("&Modifica"));
  b_exclui = new TSpeedButton(this, Panel_Direita, QStringLiteral("b_exclui"), QStringLiteral("&Exclui"));
  b_receituario = new TSpeedButton(this, Panel_Direita, QStringLiteral("b_receituario"), QStringLiteral("&Receituário"));
  for (TSpeedButton* b : {b_cancela, b_adiciona, b_modifica, b_exclui, b_receituario})
    direita->addWidget(b);
  direita->addStretch(1);
  corpo->addWidget(Panel_Direita);

  // The inherited menu gives way to the list's own, which repeats the buttons.
  for (TMenuItem* m : {Novo1, Altera1, Exclui1, Filtro1, Imprime1, Sair1, Permisses1})
    m->Visible = false;
  Adiciona2 = new TMenuItem(this, PopupMenu1, QStringLiteral("Adiciona2"), QStringLiteral("&Adiciona"), ShortCut(VK_INSERT));
  Modifica2 = new TMenuItem(this, PopupMenu1, QStringLiteral("Modifica2"), QStringLiteral("&Modifica"), ShortCut(VK_RETURN));
  Exclui2 = new TMenuItem(this, PopupMenu1, QStringLiteral("Exclui2"), QStringLiteral("&Exclui"), ShortCut(VK_DELETE, Qt::ControlModifier));
  Cancela2 = new TMenuItem(this, PopupMenu1, QStringLiteral("Cancela2"), QStringLiteral("&Cancela"), ShortCut('C', Qt::AltModifier));
  NotaFiscal2 = new TMenuItem(this, PopupMenu1, QStringLiteral("NotaFiscal2"), QStringLiteral("&Nota Fiscal"), ShortCut('N', Qt::AltModifier));
  Boleto2 = new TMenuItem(this, PopupMenu1, QStringLiteral("Boleto2"), QStringLiteral("&Boleto"), ShortCut('B', Qt::AltModifier));
  SelecionarTodos2 = new TMenuItem(this, PopupMenu1, QStringLiteral("SelecionarTodos2"), QStringLiteral("Selecionar &Todos"),
                                   ShortCut('T', Qt::AltModifier));
  Duplicata2 = new TMenuItem(this, PopupMenu1, QStringLiteral("Duplicata2"), QStringLiteral("&Duplicata"), ShortCut('D', Qt::AltModifier));
  Legenda2 = new TMenuItem(this, PopupMenu1, QStringLiteral("Legenda2"), QStringLiteral("&Legenda"), ShortCut('L', Qt::AltModifier));

  // Hidden until FormShow knows the business line. b_ordem_entrega then shows for "AGRI" only, and
  // regraReceituario is called for the other one.
  for (TSpeedButton* b : {b_ordem_entrega, b_receituario})
    b->setVisible(false);
  b_ordem_entrega->OnClick = bindHandler<TF_Nota_Faturada>(this, &TF_Nota_Faturada::b_ordem_entregaClick);
  b_receituario->OnClick = bindHandler<TF_Nota_Faturada>(this, &TF_Nota_Faturada::b_receituarioClick);

  b_imprime_nota->OnClick = bindHandler<TF_Nota_Faturada>(this, &TF_Nota_Faturada::b_imprime_notaClick);
  b_imprime_duplicata->OnClick = bindHandler<TF_Nota_Faturada>(this, &TF_Nota_Faturada::b_imprime_duplicataClick);
  b_imprime_boleto->OnClick = bindHandler<TF_Nota_Faturada>(this, &TF_Nota_Faturada::b_imprime_boletoClick);
  b_seleciona_todos->OnClick = bindHandler<TF_Nota_Faturada>(this, &TF_Nota_Faturada::b_seleciona_todosClick);
  b_libera_notas->OnClick = bindHandler<TF_Nota_Faturada>(this, &TF_Nota_Faturada::b_libera_notasClick);
  b_desfazer->OnClick = bindHandler<TF_Nota_Faturada>(this, &TF_Nota_Faturada::b_desfazerClick);
  b_cancela->OnClick = bindHandler<TF_Nota_Faturada>(this, &TF_Nota_Faturada::b_cancelaClick);
  b_altera_obs->OnClick = bindHandler<TF_Nota_Faturada>(this, &TF_Nota_Faturada::b_altera_obsClick);
  b_altera_volume->OnClick = bindHandler<TF_Nota_Faturada>(this, &TF_Nota_Faturada::b_altera_volumeClick);
  b_Exportacao_Frete->OnClick = bindHandler<TF_Nota_Faturada>(this, &TF_Nota_Faturada::b_Exportacao_FreteClick);
  // A menu item acts only while its button is enabled.
  auto pelo = [](TSpeedButton* b) {
    // The menu item goes through the button's own Click, so button and menu share one handler and
    // one enabled state.
    return [b](TComponent*) {
      if (b->isEnabled())
        b->Click();
    };
  };
  NotaFiscal2->OnClick = pelo(b_imprime_nota);
  Boleto2->OnClick = pelo(b_imprime_boleto);
  SelecionarTodos2->OnClick = pelo(b_seleciona_todos);
  Duplicata2->OnClick = pelo(b_imprime_duplicata);
  Cancela2->OnClick = pelo(b_cancela);
  b_adiciona->OnClick = bindHandler<TF_Nota_Faturada>(this, &TF_Nota_Faturada::b_adicionaClick);
  b_modifica->OnClick = bindHandler<TF_Nota_Faturada>(this, &TF_Nota_Faturada::b_modificaClick);
  b_exclui->OnClick = bindHandler<TF_Nota_Faturada>(this, &TF_Nota_Faturada::b_excluiClick);
  // The manual actions also only while their button shows.
  auto manual = [](TSpeedButton* b) {
    return [b](TComponent*) {
      // isHidden reads the button's own flag, so the answer does not depend on whether the window
      // is on screen.
      if (b->isEnabled() && !b->isHidden())
        b->Click();
    };
  };
  Adiciona2->OnClick = manual(b_adiciona);
  Modifica2->OnClick = manual(b_modifica);
  Exclui2->OnClick = manual(b_exclui);
  // A double click edits under the same rule as the button: without manual billing b_modifica is
  // hidden and nothing happens.
  DBGrid1->OnDblClick = manual(b_modifica);
  resize(980, 520);
}

void TF_Nota_Faturada::buildQueries() {
  zorda::data::Connection* db = &zorda::framework::DataModule_Library->Database1;
  struct Q {
    zorda::data::Query* q;
    const char* text;
  };
  // A query member added to this form needs an entry here or its own setup below, as Q_Receituario
  // and Q_Distribuido have; otherwise it has neither a connection nor a text.
  for (const Q& x : {Q{&Q_Nota_Fiscal, sql::notaFiscal()}, Q{&Q_Total, sql::total()}, Q{&Q_Peso_Romaneio, sql::pesoRomaneio()},
                     Q{&Q_Parametros, sql::parametros()}, Q{&Q_VerificaZudozira, sql::verificaZudozira()},
                     Q{&Q_VerificaDistribuicao, sql::verificaDistribuicao()}, Q{&Q_ItemPedidoLote, sql::itemPedidoLote()},
                     Q{&Q_ConferePedido, sql::conferePedido()},
                     Q{&Q_ConfereTitulo, sql::confereTitulo()}, Q{&Q_Romaneio, sql::romaneioTransportadora()},
                     Q{&Q_VerificaFreteCTRC, sql::verificaFreteCTRC()}, Q{&Q_Imprime_Nota, sql::imprimeNota()},
                     Q{&Q_Item_Nota, sql::itemNota()}, Q{&Q_Item_Nota_Frig, sql::itemNotaFrig()},
                     Q{&Q_Item_Nota_MetodoC, sql::itemNotaMetodoC()}, Q{&Q_Item_Nota_Rusdanne, sql::itemNotaRusdanne()}, Q{&Q_Item_Nota_Geral, sql::itemNotaGeral()}, Q{&Q_Item_Nota_Halvisca, sql::itemNotaHalvisca()}, Q{&Q_Observacao, sql::observacao()},
                     Q{&Q_Observacao_MetodoC, sql::observacaoMetodoC()}, Q{&Q_ObservacaoZudozira, sql::observacaoZudozira()},
                     Q{&Q_Fatura, sql::fatura()}, Q{&Q_Frete, sql::frete()}, Q{&Q_PesoNota, sql::pesoNota()},
                     Q{&Q_Resumo, sql::resumo()}, Q{&Q_VerificaPauta, sql::verificaPauta()}, Q{&Q_VerificaReducao, sql::verificaReducao()}, Q{&Q_PesquisaEmpresa, sql::pesquisaEmpresa()}, Q{&Q_Item_Pedido, sql::itemPedido()}, Q{&Q_TituloNota, sql::tituloNota()}, Q{&Q_Obs_Tavre, sql::obsTavre()},
                     Q{&Q_Atualiza_Titulo, sql::atualizaTitulo()}, Q{&Q_Atualiza_NotaC, sql::atualizaNotaC()},
                     Q{&Q_Atualiza_Nota, sql::atualizaNota()}}) {
    x.q->setConnection(db);
    x.q->sql().setText(QString::fromUtf8(x.text));
  }
  Q_Receituario.setConnection(db);
  Q_Receituario.sql().setText(sql_receituario::receituario());
  // A posted row stays in the cache until applyUpdates sends it, which Q_Nota_FiscalAfterPost does
  // straight away.
  Q_Nota_Fiscal.setCachedUpdates(true);
  Q_Nota_Fiscal.afterOpen = [this](zorda::data::DataSet& ds) {
    // The formats are given again at each open. A column missing from the query is skipped,
    // because findField is tested here.
    for (const char* campo : {"VALOR_TOTAL", "FRETE", "QUANTIDADE_VOLUMES", "PESO_BRUTO", "PESO_LIQUIDO", "TOTAL_PRODUTOS"})
      if (zorda::data::Field* f = ds.findField(QLatin1String(campo)))
        f->setDisplayFormat(QStringLiteral(",0.00"));
    // With the fiscal seal the seal number is typed as seven digits, a blank and its check digit.
    if (zorda::data::Field* f = ds.findField(QStringLiteral("SELO_FISCAL_NUMERO")))
      f->setEditMask(utiliza_selo_ ? QStringLiteral("0000000 0") : QString());
  };
  // The row rules hang on these events, so they also hold for changes made in the volume grid and
  // in the invoice editor, which work on this same query.
  Q_Nota_Fiscal.afterScroll = [this](zorda::data::DataSet& ds) { Q_Nota_FiscalAfterScroll(ds); };
  Q_Nota_Fiscal.beforePost = [this](zorda::data::DataSet& ds) { Q_Nota_FiscalBeforePost(ds); };
  Q_Nota_Fiscal.afterPost = [this](zorda::data::DataSet& ds) { Q_Nota_FiscalAfterPost(ds); };
  Q_Nota_Fiscal.afterInsert = [this](zorda::data::DataSet& ds) { Q_Nota_FiscalAfterInsert(ds); };
  Q_Nota_Fiscal.beforeDelete = [this](zorda::data::DataSet& ds) { Q_Nota_FiscalBeforeDelete(ds); };
  Q_Nota_Fiscal.afterDelete = [this](zorda::data::DataSet& ds) { Q_Nota_FiscalAfterDelete(ds); };
  Upd_Nota_Fiscal.insertSql().setText(QString::fromUtf8(sql::insereNota()));
  Q_Distribuido.setConnection(db);
  Q_Distribuido.sql().setText(QString::fromUtf8(sql::distribuido()));
  Upd_Nota_Fiscal.modifySql().setText(QString::fromUtf8(sql::modificaNota()));
  Upd_Nota_Fiscal.deleteSql().setText(QString::fromUtf8(sql::excluiNota()));
  // Supplies the insert, update and delete statements with which applyUpdates writes the cached
  // rows.
  Q_Nota_Fiscal.setUpdateObject(&Upd_Nota_Fiscal);
}

// The load is not stored in this form but read from the billing screen's current row at each call.
// 0 stands for no screen, a closed query or no row, and callers bind that 0 to their queries like
// any other number.
double TF_Nota_Faturada::romaneio() const {
  TF_Faturamento* f = F_Faturamento.get();
  if (!f || !f->Q_Romaneio.isActive() || f->Q_Romaneio.isEmpty())
    return 0;
  return f->Q_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat();
}

// Follows the current row's company, so the result belongs to the cursor position and not to the
// load. An empty list gives an empty text, which matches none of the lines tested in this form.
QString TF_Nota_Faturada::ramoDaLinha() const {
  if (!Q_Nota_Fiscal.isActive() || Q_Nota_Fiscal.isEmpty())
    return QString();
  return zorda::framework::RetornaRamoAtividade(Q_Nota_Fiscal.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
}

// Pads on the left and never cuts: "12" with QUANT 5 becomes three blanks and "12", while a text
// of six characters comes back whole.
QString TF_Nota_Faturada::RetRec(const QString& Rec, int QUANT) const {
  return Rec.length() >= QUANT ? Rec : QString(QUANT - Rec.length(), u' ') + Rec;
}

void TF_Nota_Faturada::FormShow(TComponent* Sender) {
  const double load = romaneio();
  // The load is bound before the inherited FormShow runs, so the query already carries it there.
  Q_Nota_Fiscal.close();
  Q_Nota_Fiscal.paramByName(QStringLiteral("romaneio")).setAsFloat(load);
  TF_EntryGrid2::FormShow(Sender);

  auto nfe = zorda::framework::novaQuery(QString::fromUtf8(sql::parametrosNfe()));
  nfe->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(zorda::framework::RetornaEmpresa());
  nfe->open();
  // A company without a parameter row gets 0 in all three, which the rest of the form treats as
  // working without NF-e.
  utiliza_nfe = nfe->isEmpty() ? 0 : nfe->fieldByName(QStringLiteral("UTILIZA_NFE")).asInteger();
  tipo_ambiente = nfe->isEmpty() ? 0 : nfe->fieldByName(QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE")).asInteger();
  tipo_emissor = nfe->isEmpty() ? 0 : nfe->fieldByName(QStringLiteral("TIPO_EMISSOR")).asInteger();
  // Until b_adicionaClick sets it to 1, Q_Nota_FiscalAfterInsert aborts an insert.
  novo_registro = 0;
  // The value steers b_imprime_notaClick: above 0 it asks for the first form number, at 0 it
  // prints without asking, and below 0 it prints nothing.
  controla_formulario = zorda::framework::RetornaConfig(QStringLiteral("controla_formulario")).toDouble();
  forma_faturamento = zorda::framework::RetornaConfig(QStringLiteral("forma_faturamento")).toString();
  {
    auto q = zorda::framework::novaQuery(QString::fromUtf8(sql::permiteCancelar()));
    q->open();
    permite_cancelar_ = q->fieldByName(QStringLiteral("CANCELAR_PEDIDO")).asInteger() == 1;
  }
  b_desfazer->setVisible(forma_faturamento == u"P");
  manual_ = zorda::framework::RetornaConfig(QStringLiteral("faturamento_manual")).toInt() == 1;
  for (TSpeedButton* b : {b_adiciona, b_modifica, b_exclui})
    b->setVisible(manual_);
  for (TMenuItem* m : {Adiciona2, Modifica2, Exclui2})
    m->Visible = manual_;

  setCaption(QStringLiteral("Notas Faturadas  -  Romaneio: ") + numeroTexto(load));

  Q_Parametros.close();
  TF_Faturamento* fat = F_Faturamento.get();
  // The company is the billing screen's, unlike the NF-e settings above, which use the one
  // RetornaEmpresa gives. Without a company there an empty value is bound.
  Q_Parametros.paramByName(QStringLiteral("CODIGO_EMPRESA"))
      .setValue(fat && fat->Q_Empresa.isActive() && !fat->Q_Empresa.isEmpty()
                    ? fat->Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()
                    : QVariant());
  Q_Parametros.open();
  const bool selo = !Q_Parametros.isEmpty() && Q_Parametros.fieldByName(QStringLiteral("UTILIZA_SELO_FISCAL")).asInteger() == 1;
  // Must be set before Ativa_Query opens the list, because the afterOpen handler reads it to
  // choose the seal's edit mask.
  utiliza_selo_ = selo;
  // A copy of the columns is changed, here and further down; the grid sees the result only at
  // setColumns.
  std::vector<TColumn> colunas = DBGrid1->Columns;
  for (TColumn& c : colunas)
    if (c.FieldName == u"SELO_FISCAL_NUMERO")
      c.Width = selo ? 70 : 0, c.Visible = selo;

  Ativa_Query(load);
  atualizaRodape();

  for (zorda::data::Query* q : {&Q_ItemPedidoLote, &Q_VerificaZudozira, &Q_VerificaDistribuicao}) {
    q->close();
    q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(load);
    q->open();
  }

  // The client columns by business line of the first row.
  Q_Nota_Fiscal.first();
  // An empty list gives false here and so gets the layout and the duplicate statement of the other
  // lines.
  const bool frig = frigorifico(ramoDaLinha());
  escolheSqlDuplicata(frig);
  b_altera_volume->setVisible(ramoDaLinha() == u"OUTR");
  Q_Romaneio.close();
  Q_Romaneio.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(load);
  Q_Romaneio.open();
  // Either the configuration or a row found in Q_Romaneio for this load is enough to show the
  // button.
  b_Exportacao_Frete->setVisible(zorda::framework::RetornaConfig(QStringLiteral("exportacao_frete")).toInt() == 1 ||
                                 !Q_Romaneio.isEmpty());
  // isVisibleTo tells whether the button would show together with the form. isVisible would be
  // false as long as the form itself is not on screen.
  if (b_Exportacao_Frete->isVisibleTo(this))
    atualizaBotaoFrete();
  // Releasing for a new print is offered to meat packers with controla_formulario at exactly 1. It
  // stays hidden when utiliza_nfe, tipo_ambiente and tipo_emissor are all 1, the same combination
  // that b_cancelaClick refuses.
  b_libera_notas->setVisible(frig && controla_formulario == 1 && !(utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1));
  for (TColumn& c : colunas) {
    if (c.FieldName == u"RAZAO_SOCIAL")
      c.Visible = !frig, c.Width = frig ? 0 : 225;
    // Meat packers see this name in place of RAZAO_SOCIAL. With the seal in use it narrows from
    // 225 to 192, as the seal column then takes up 70.
    if (c.FieldName == u"NOME_FANTAZIA")
      c.Visible = frig, c.Width = frig ? (selo ? 192 : 225) : 0;
  }
  DBGrid1->setColumns(colunas);
  if (frig) {
    regraAdicionaDistribuido();
    TF_Faturamento* f = F_Faturamento.get();
    const bool carregado = f && f->Q_Romaneio.isActive() && !f->Q_Romaneio.isEmpty();
    if (carregado && (f->Q_Romaneio.fieldByName(QStringLiteral("ZUDOZIRA")).asFloat() > 0 ||
                      f->Q_Romaneio.fieldByName(QStringLiteral("DISTRIBUIR")).asString() == u"C")) {
      // Closed so that distribuidos() counts again for this load; otherwise it would return the
      // figure of the previous showing.
      Q_Distribuido.close();
      const int distribuido = distribuidos();
      const bool altera = !Q_Nota_Fiscal.isEmpty() && Q_Nota_Fiscal.fieldByName(QStringLiteral("ALTERAR_NOTA_SAIDA")).asInteger() == 1;
      if (distribuido == 0) {
        b_adiciona->setEnabled(altera);
        b_exclui->setEnabled(altera);
      } else {
        b_exclui->setEnabled(gera_nota_aberta);
      }
    }
  }
  CalculaPeso();
  b_ordem_entrega->setVisible(ramoDaLinha() == u"AGRI");
  regraReceituario();
  b_cancela->setEnabled(!Q_Nota_Fiscal.isEmpty() &&
                        Q_Nota_Fiscal.fieldByName(QStringLiteral("SITUACAO")).asString() == u"I" && permite_cancelar_);
  // Called directly at the end, so the rules of the current row have the last word over the button
  // states set above.
  Q_Nota_FiscalAfterScroll(Q_Nota_Fiscal);
}

// The quantity is LINHA of the current row, so the cursor position at the time of the call counts.
// An empty list or total shows 0.
void TF_Nota_Faturada::atualizaRodape() {
  lbl_quantidade->setCaption(Q_Nota_Fiscal.isActive() && !Q_Nota_Fiscal.isEmpty()
                                 ? Q_Nota_Fiscal.fieldByName(QStringLiteral("LINHA")).asString()
                                 : QStringLiteral("0"));
  lbl_valor->setCaption(valorTexto(Q_Total.isActive() && !Q_Total.isEmpty()
                                       ? Q_Total.fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat()
                                       : 0));
}

// Reloads the list and its total and keeps the user's place: the invoice key is read before the
// close and located after the open. When there was no current row, there is nothing to locate.
void TF_Nota_Faturada::Ativa_Query(double Sequencial_Romaneio) {
  const QVariant atual = Q_Nota_Fiscal.isActive() && !Q_Nota_Fiscal.isEmpty()
                             ? Q_Nota_Fiscal.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value()
                             : QVariant();
  Q_Nota_Fiscal.close();
  Q_Nota_Fiscal.paramByName(QStringLiteral("romaneio")).setAsFloat(Sequencial_Romaneio);
  Q_Nota_Fiscal.open();
  if (atual.isValid() && !atual.isNull())
    Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), atual);
  Q_Total.close();
  Q_Total.paramByName(QStringLiteral("romaneio")).setAsFloat(Sequencial_Romaneio);
  Q_Total.open();
  atualizaRodape();
}

// Ativa_Query does not refresh the weight, so the actions that can change it call this as well.
void TF_Nota_Faturada::CalculaPeso() {
  Q_Peso_Romaneio.close();
  Q_Peso_Romaneio.paramByName(QStringLiteral("romaneio")).setAsFloat(romaneio());
  Q_Peso_Romaneio.open();
  lbl_peso->setCaption(Q_Peso_Romaneio.fieldByName(QStringLiteral("PESO")).asString());
}

// Sets the buttons for the row the cursor has reached. DESCRICAO_SITUACAO chooses the branch and
// the SITUACAO code refines it. An unexpected description enters no branch and leaves the modify,
// delete, cancel and print buttons as the previous row had them.
void TF_Nota_Faturada::Q_Nota_FiscalAfterScroll(zorda::data::DataSet& ds) {
  if (ds.isEmpty()) {
    b_imprime_nota->setEnabled(false);
    regraReceituario();
    return;
  }
  const QString situacao = ds.fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).asString();
  const QString codigo = ds.fieldByName(QStringLiteral("SITUACAO")).asString();
  b_altera_obs->setEnabled(codigo == u"G");
  // Typing needs the fiscal seal in use and an invoice not yet printed; the column flags then
  // limit it to the seal and the dates.
  DBGrid1->ReadOnly = !(utiliza_selo_ && codigo != u"I");
  // Billing is undone from the highest number downwards: with MAIOR_NOTA 120 the button works on
  // invoice 120 but not on 119, and a printed invoice cannot be undone at all.
  b_desfazer->setEnabled(codigo != u"I" &&
                         ds.fieldByName(QStringLiteral("NOTA_SAIDA")).asFloat() == ds.fieldByName(QStringLiteral("MAIOR_NOTA")).asFloat());
  if (b_Exportacao_Frete->isVisibleTo(this)) {
    atualizaBotaoFrete();
    b_Exportacao_Frete->setEnabled(!codigo.startsWith(u'C') && !codigo.startsWith(u'R'));
  }
  const bool altera = ds.fieldByName(QStringLiteral("ALTERAR_NOTA_SAIDA")).asInteger() == 1;
  b_adiciona->setEnabled(altera);
  if (frigorifico(ramoDaLinha())) {
    b_libera_notas->setEnabled(codigo == u"I");
    // This rule can only switch b_adiciona off, so it has to come after the line that sets the
    // button from ALTERAR_NOTA_SAIDA.
    regraAdicionaDistribuido();
  }
  if (situacao == u"Cancelada" || situacao == u"Denegada") {
    for (TSpeedButton* b : {b_cancela, b_modifica, b_exclui, b_imprime_nota})
      b->setEnabled(false);
    NotaFiscal2->Enabled = false;
  } else if (situacao == u"Impressa") {
    b_modifica->setEnabled(false);
    b_exclui->setEnabled(false);
    b_cancela->setEnabled(permite_cancelar_);
    NotaFiscal2->Enabled = true;
    // With number-controlled forms a printed invoice cannot be printed again from here. The menu
    // item stays enabled, but its handler tests the button and does nothing.
    b_imprime_nota->setEnabled(controla_formulario == 0);
  } else if (situacao == u"Gerada") {
    b_imprime_nota->setEnabled(true);
    NotaFiscal2->Enabled = true;
    b_cancela->setEnabled(false);
    if (altera) {
      b_modifica->setEnabled(true);
      // Deleting depends on a count asked from the database for this order at each row change;
      // anything above 0 switches the button off.
      auto q = zorda::framework::novaQuery(QString::fromUtf8(sql::verificaBExcluir()));
      q->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(ds.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value());
      q->open();
      b_exclui->setEnabled(q->fieldByName(QStringLiteral("QUANTIDADE")).asInteger() == 0);
      // On a distributed load whose count is 0, adding is allowed again even if
      // regraAdicionaDistribuido has just switched it off. The query is tested for being open
      // because distribuidos(), which opens it, is called only for some loads.
      TF_Faturamento* f = F_Faturamento.get();
      if (f && f->Q_Romaneio.isActive() && !f->Q_Romaneio.isEmpty() &&
          (f->Q_Romaneio.fieldByName(QStringLiteral("ZUDOZIRA")).asFloat() > 0 ||
           f->Q_Romaneio.fieldByName(QStringLiteral("DISTRIBUIR")).asString() == u"C") &&
          Q_Distribuido.isActive() && Q_Distribuido.fieldByName(QStringLiteral("QUANTIDADE")).asInteger() == 0)
        b_adiciona->setEnabled(true);
    } else {
      b_modifica->setEnabled(false);
      b_exclui->setEnabled(false);
    }
  }
  // For meat packers the duplicate button is not touched here; for the others it follows the row.
  if (!frigorifico(ramoDaLinha()))
    b_imprime_duplicata->setEnabled(ds.fieldByName(QStringLiteral("DUPLICATA")).asString() == u"Sim");
  regraReceituario();
}

// Runs before a changed row enters the cache, whether it was typed in the grid, in the volume grid
// or in the invoice editor. It first completes the row (plain dates, BOLETO, DUPLICATA) and then
// checks the seal and the order; a failed check ends in Abort, which stops the post.
void TF_Nota_Faturada::Q_Nota_FiscalBeforePost(zorda::data::DataSet& ds) {
  // The time of day is dropped: 5 May 14:30 becomes 5 May 00:00. Empty dates and dates already at
  // midnight are left alone.
  for (const char* data : {"DATA_SAIDA", "DATA_EMISSAO"}) {
    zorda::data::Field& f = ds.fieldByName(QLatin1String(data));
    if (!f.isNull() && f.asDateTime().time() != QTime(0, 0))
      f.setAsDateTime(QDateTime(f.asDateTime().date(), QTime(0, 0)));
  }
  const QVariant pedido = ds.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value();
  auto tipo = zorda::framework::novaQuery(QString::fromUtf8(sql::tipoEspecie()));
  tipo->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
  tipo->open();
  const QString especie = tipo->fieldByName(QStringLiteral("TIPO")).asString();
  // Type "CO" means a boleto and "CA" a duplicate, so at most one of the two fields becomes "Sim".
  // With any other type both are "Não".
  ds.fieldByName(QStringLiteral("BOLETO")).setAsString(especie == u"CO" ? QStringLiteral("Sim") : QStringLiteral("Não"));
  ds.fieldByName(QStringLiteral("DUPLICATA")).setAsString(especie == u"CA" ? QStringLiteral("Sim") : QStringLiteral("Não"));
  // The seal column and the seal as typed (the number column, whose mask holds the check digit, or
  // the number and the digit typed apart): either printed on another invoice is refused.
  const QString numeroSelo = ds.fieldByName(QStringLiteral("SELO_FISCAL_NUMERO")).asString().trimmed();
  const QString digitoSelo = ds.fieldByName(QStringLiteral("SELO_FISCAL_DIGITO")).asString().trimmed();
  QStringList selos;
  if (!ds.fieldByName(QStringLiteral("SELO_FISCAL")).isNull())
    selos << ds.fieldByName(QStringLiteral("SELO_FISCAL")).asString();
  // A number typed with its digit, "1234567 8", is taken as it stands; "1234567" with the digit
  // "8" apart gives the same text. A number without any digit is compared alone.
  if (!numeroSelo.isEmpty())
    selos << (numeroSelo.contains(u' ') || digitoSelo.isEmpty() ? numeroSelo : numeroSelo + u' ' + digitoSelo);
  // The lookup runs for edited rows only, once for each collected text, and the first one found
  // stops the post.
  if (utiliza_selo_ && ds.state() == zorda::data::DataSetState::Edit) {
    for (const QString& selo : selos) {
      auto q = zorda::framework::novaQuery(QString::fromUtf8(sql::seloImpresso()));
      q->paramByName(QStringLiteral("SELO_FISCAL")).setAsString(selo);
      q->open();
      if (q->fieldByName(QStringLiteral("QUANTIDADE")).asInteger() > 0) {
        MessageDlg(QStringLiteral("Este número de Selo Fiscal já foi impresso em outra nota! Informe o número correto! "),
                   TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
        Abort();
      }
    }
  }
  // An order sold by the client's own entity takes the payment condition typed in the invoice editor
  // when the invoice has none.
  const zorda::data::Field& condicao = ds.fieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"));
  // A condition of 0 counts as none. The editor has to be on screen, as its field could otherwise
  // still hold what was typed for another invoice.
  if (F_Faturamento_Nota_Saida && F_Faturamento_Nota_Saida->isVisible() && !pedido.isNull() &&
      (condicao.isNull() || condicao.asFloat() == 0)) {
    const QString codigo = F_Faturamento_Nota_Saida->Edit_Condicao->Text().trimmed();
    auto q = zorda::framework::novaQuery(QString::fromUtf8(sql::agenteDoProprioCliente()));
    q->paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(ds.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    q->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
    q->open();
    // The user types the condition's code, while the invoice stores its sequence key; RetornaValor
    // looks up the one from the other. An empty code or "0" leaves the invoice without a
    // condition.
    if (q->fieldByName(QStringLiteral("QUANTIDADE")).asInteger() > 0 && !codigo.isEmpty() && codigo != u"0")
      ds.fieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))
          .setValue(zorda::framework::RetornaValor(QStringLiteral("ZORDA_VEN.CONDICAO_PAGAMENTO"),
                                                   QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                                                   QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), QString(), codigo));
  }
  // A meat packer's manual invoice carries order 0: no order to look for.
  if (!pedido.isNull() && pedido.toDouble() != 0) {
    auto q = zorda::framework::novaQuery(QString::fromUtf8(sql::pedidoNoRomaneio()));
    q->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
    q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio());
    q->open();
    if (q->fieldByName(QStringLiteral("QUANTIDADE")).asInteger() == 0) {
      MessageDlg(QStringLiteral("O Pedido digitado não consta no Romaneio a ser Faturado !"), TMsgDlgType::mtInformation,
                 TMsgDlgBtn::mbOK);
      Abort();
    }
  }
}

void TF_Nota_Faturada::Q_Nota_FiscalAfterPost(zorda::data::DataSet& ds) {
  QString log = QStringLiteral("(Gravação) -  Nota Saída: ") + ds.fieldByName(QStringLiteral("NOTA_SAIDA")).asString() +
                QStringLiteral(" - Valor Total: ") + ds.fieldByName(QStringLiteral("VALOR_TOTAL")).asString() +
                QStringLiteral(" - Usuário: ") + zorda::framework::RetornaUsuario() + QStringLiteral(" - Data: ") +
                zorda::framework::RetornaDataServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
  zorda::framework::RegistraLogAuditoria(log, QStringLiteral("update"), QStringLiteral("F_Nota_Faturada"));
  if (ds.fieldByName(QStringLiteral("NOTA_SAIDA")).isNull())
    ds.deleteRecord();
  // The row is written at once (a typed cell, the volume editor) and the cache forgotten.
  ds.applyUpdates();
  ds.commitUpdates();
}

// Selection wins over the situation colour. The situation is read from the painted cell's own row,
// so the drawing does not depend on where the query's cursor stands.
void TF_Nota_Faturada::DBGrid1DrawColumnCell(TComponent*, TGridCell& Cell) {
  if (Cell.Selected) {
    Cell.TextColor = Qt::white;
    return;
  }
  Cell.TextColor = corDaSituacao(Cell.Value(QStringLiteral("DESCRICAO_SITUACAO")).toString());
}

void TF_Nota_Faturada::b_seleciona_todosClick(TComponent*) {
  DBGrid1->SelectAll();
  // Leaves the cursor on a selected row, as exigeLinhaSelecionada demands of the actions that
  // usually follow a select-all.
  Q_Nota_Fiscal.first();
}

void TF_Nota_Faturada::RDprintCancel() { Abort(); }

// Aborts unless the current row is itself selected. Having some other row selected is not enough:
// with rows 1 and 2 selected and the cursor on row 4, the message shows and the calling action
// ends.
void TF_Nota_Faturada::exigeLinhaSelecionada() {
  const int linhaAtual = DBGrid1->rowOfRecNo(Q_Nota_Fiscal.recNo());
  if (DBGrid1->SelectedRowCount() == 0 || linhaAtual < 0 || !DBGrid1->rowSelected(linhaAtual)) {
    MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    DBGrid1->setFocus();
    Abort();
  }
}

// "(<action>) - Nota Saída: <number> - Usuário: <user> - Data: <server day>".
QString TF_Nota_Faturada::textoAuditoria(const QString& acao, bool comNota) const {
  QString texto = u'(' + acao + u')';
  // The number comes from the current row. b_adicionaClick leaves it out, because the invoice it
  // logs does not exist yet.
  if (comNota)
    texto += QStringLiteral(" - Nota Saída: ") + Q_Nota_Fiscal.fieldByName(QStringLiteral("NOTA_SAIDA")).asString();
  return texto + QStringLiteral(" - Usuário: ") + zorda::framework::RetornaUsuario() + QStringLiteral(" - Data: ") +
         zorda::framework::RetornaDataServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
}

void TF_Nota_Faturada::b_libera_notasClick(TComponent*) {
  exigeLinhaSelecionada();
  zorda::framework::LimpaClausulaIn(0);
  // The loop moves the real cursor, so the position is kept here and put back on both exits,
  // before the controls are switched on and the grid follows the query again.
  const int posicao = Q_Nota_Fiscal.recNo();
  Q_Nota_Fiscal.disableControls();
  try {
    for (const int recNo : DBGrid1->selectedRecNos()) {
      Q_Nota_Fiscal.setRecNo(recNo);
      zorda::framework::InsereClausulaIn(0, Q_Nota_Fiscal.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat());
    }
  } catch (...) {
    Q_Nota_Fiscal.setRecNo(posicao);
    Q_Nota_Fiscal.enableControls();
    throw;
  }
  Q_Nota_Fiscal.setRecNo(posicao);
  Q_Nota_Fiscal.enableControls();
  if (MessageDlg(QStringLiteral("Deseja liberar as Notas Selecionadas para uma nova impressão? "), TMsgDlgType::mtConfirmation,
                 TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // No parameter is bound: the chosen invoices were handed over under key 0 above.
  zorda::framework::novaQuery(QString::fromUtf8(sql::liberaNotas()))->execSql();
  MessageDlg(QStringLiteral("Processo concluído com sucesso!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  Ativa_Query(romaneio());
}

void TF_Nota_Faturada::b_desfazerClick(TComponent*) {
  if (MessageDlg(QStringLiteral("Deseja desfazer faturamento?"), TMsgDlgType::mtConfirmation,
                 TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    Abort();
  zorda::data::Connection* db = Q_Nota_Fiscal.connection();
  // A transaction that is already open is used as it is, and the commit or rollback below closes
  // it.
  if (!db->inTransaction())
    db->startTransaction();
  try {
    auto q = zorda::framework::novaQuery(QString::fromUtf8(sql::desfazerFaturamento()));
    q->paramByName(QStringLiteral("seq_romaneio")).setAsFloat(romaneio());
    q->paramByName(QStringLiteral("sequencial_pedido")).setValue(Q_Nota_Fiscal.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value());
    q->execSql();
    db->commit();
  } catch (...) {
    if (db->inTransaction())
      db->rollback();
    throw;
  }
  MessageDlg(QStringLiteral("Processamento Concluído!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  Ativa_Query(romaneio());
  // The row that was current may be gone after the undo, so the cursor goes to the last one. The
  // footer is written again because its quantity depends on the current row.
  Q_Nota_Fiscal.last();
  atualizaRodape();
}

void TF_Nota_Faturada::b_cancelaClick(TComponent*) {
  // Tested before anything else, so a refused click leaves no audit entry and opens no dialog.
  if (utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1) {
    MessageDlg(QStringLiteral("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Zorda."), TMsgDlgType::mtInformation,
               TMsgDlgBtn::mbOK);
    Abort();
  }
  QString log = textoAuditoria(QStringLiteral("Cancelamento"), true);
  // Logged before the dialog opens, so the entry stands for the request, whatever the user answers
  // afterwards.
  zorda::framework::RegistraLogAuditoria(log, QStringLiteral("update"), QStringLiteral("F_Nota_Faturada"));
  auto* dialogo = zorda::ui::create<TF_Nota_Fiscal_Cancela>(this, this);
  try {
    dialogo->ShowModal();
  } catch (...) {
    dialogo->Free();
    throw;
  }
  dialogo->Free();
  // The dialog reopens only the list query when it closes; this call brings the total and the
  // footer up to date too.
  Ativa_Query(romaneio());
  CalculaPeso();
}

// The caption doubles as state: b_Exportacao_FreteClick compares it with "Gerar CTRC" to choose
// between the generator and the options dialog. A change to the wording has to be made in both
// places.
void TF_Nota_Faturada::atualizaBotaoFrete() {
  Q_VerificaFreteCTRC.close();
  Q_VerificaFreteCTRC.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio());
  Q_VerificaFreteCTRC.open();
  b_Exportacao_Frete->setCaption(Q_VerificaFreteCTRC.isEmpty() ? QStringLiteral("CTRC") : QStringLiteral("Gerar CTRC"));
}

void TF_Nota_Faturada::b_Exportacao_FreteClick(TComponent*) {
  if (DBGrid1->SelectedRowCount() == 0) {
    MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    Abort();
  }
  // The caption is refreshed afterwards whatever the freight screens did.
  auto atualiza = [this] {
    if (b_Exportacao_Frete->isVisibleTo(this))
      atualizaBotaoFrete();
  };
  try {
    if (b_Exportacao_Frete->Caption() == u"Gerar CTRC") {
      abreGerarFrete(*this);
    } else {
      auto* opcoes = zorda::ui::create<TF_Nota_Faturada_CTRC>(this);
      try {
        opcoes->ShowModal();
      } catch (...) {
        opcoes->Free();
        throw;
      }
      opcoes->Free();
    }
  } catch (...) {
    atualiza();
    throw;
  }
  atualiza();
}

void TF_Nota_Faturada::regraAdicionaDistribuido() {
  TF_Faturamento* f = F_Faturamento.get();
  if (f && f->distribuido)
    b_adiciona->setEnabled(false);
}

// Opens the query on first need and then answers from the open result. Whoever needs a fresh count
// must close Q_Distribuido first, as FormShow does.
int TF_Nota_Faturada::distribuidos() {
  if (!Q_Distribuido.isActive()) {
    Q_Distribuido.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio());
    Q_Distribuido.open();
  }
  return Q_Distribuido.fieldByName(QStringLiteral("QUANTIDADE")).asInteger();
}

// Refreshes the total and the footer without reopening the list, so the cursor and an edit in
// progress are not disturbed, unlike with Ativa_Query.
void TF_Nota_Faturada::atualizaTotal() {
  Q_Total.close();
  Q_Total.paramByName(QStringLiteral("romaneio")).setAsFloat(romaneio());
  Q_Total.open();
  atualizaRodape();
}

// ---------------------------------------------------------------- manual invoices

void TF_Nota_Faturada::b_adicionaClick(TComponent*) {
  QString log = textoAuditoria(QStringLiteral("Inclusão"), false);
  zorda::framework::RegistraLogAuditoria(log, QStringLiteral("insert"), QStringLiteral("F_Nota_Faturada"));
  // Must be set before NovoRegistro, whose insert Q_Nota_FiscalAfterInsert would otherwise abort.
  novo_registro = 1;
  zorda::data::Query* q = &Q_Nota_Fiscal;
  F_Faturamento_Nota_Saida->NovoRegistro(q);
  Ativa_Query(romaneio());
  CalculaPeso();
}

void TF_Nota_Faturada::b_modificaClick(TComponent*) {
  if (Q_Nota_Fiscal.isEmpty())
    return;
  QString log = QStringLiteral("(Alteração) - Nota Saída: ") + Q_Nota_Fiscal.fieldByName(QStringLiteral("NOTA_SAIDA")).asString() +
                QStringLiteral(" - Valor Total: ") + Q_Nota_Fiscal.fieldByName(QStringLiteral("VALOR_TOTAL")).asString() +
                QStringLiteral(" - Usuário: ") + zorda::framework::RetornaUsuario() + QStringLiteral(" - Data: ") +
                zorda::framework::RetornaDataServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
  zorda::framework::RegistraLogAuditoria(log, QStringLiteral("update"), QStringLiteral("F_Nota_Faturada"));
  zorda::data::Query* q = &Q_Nota_Fiscal;
  F_Faturamento_Nota_Saida->AlteraRegistro(q);
  Ativa_Query(romaneio());
  if (frigorifico(ramoDaLinha()))
    regraAdicionaDistribuido();
  CalculaPeso();
}

void TF_Nota_Faturada::b_excluiClick(TComponent*) {
  if (Q_Nota_Fiscal.isEmpty())
    return;
  QString log = textoAuditoria(QStringLiteral("Exclusão"), true);
  zorda::framework::RegistraLogAuditoria(log, QStringLiteral("delete"), QStringLiteral("F_Nota_Faturada"));
  // Kept now, because Q_Nota_FiscalAfterDelete needs the key to free the batches and can no longer
  // read it from the row by then.
  numero_nota = Q_Nota_Fiscal.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat();
  // The editor's delete: its question and its transaction, which the delete events share.
  zorda::data::Query* q = &Q_Nota_Fiscal;
  F_Faturamento_Nota_Saida->ExcluiRegistro(q);
  if (frigorifico(ramoDaLinha()))
    regraAdicionaDistribuido();
  CalculaPeso();
}

// Gives a new manual invoice its starting values: situation "G", no boleto, no duplicate, today's
// date. An insert that did not start from b_adicionaClick is aborted first.
void TF_Nota_Faturada::Q_Nota_FiscalAfterInsert(zorda::data::DataSet& ds) {
  if (novo_registro != 1)
    Abort();
  auto campo = [&](const char* nome) -> zorda::data::Field& { return ds.fieldByName(QLatin1String(nome)); };
  // The key is drawn before the invoice is saved, so a number is used up even if the insert is
  // given up later.
  campo("SEQUENCIAL_NOTA_SAIDA").setAsFloat(zorda::framework::ProximoSequencial(QStringLiteral("zorda_mat.sq_nota_saida")));
  TF_Faturamento* f = F_Faturamento.get();
  // The company comes from the load on the billing screen, and is 0 when no load is open there.
  const double empresa = f && f->Q_Romaneio.isActive() && !f->Q_Romaneio.isEmpty()
                             ? f->Q_Romaneio.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()
                             : 0;
  campo("SEQUENCIAL_ROMANEIO").setAsFloat(romaneio());
  campo("CODIGO_EMPRESA").setAsFloat(empresa);
  campo("TIPO_FRETE").setAsString(QStringLiteral("C"));
  campo("ESPECIE").setAsString(QStringLiteral("NF"));
  campo("SERIE").setValue(Q_Parametros.isActive() && !Q_Parametros.isEmpty() ? Q_Parametros.fieldByName(QStringLiteral("SERIE")).value()
                                                                             : QVariant());
  campo("FRETE").setAsFloat(0);
  campo("SITUACAO").setAsString(QStringLiteral("G"));
  campo("DESCRICAO_SITUACAO").setAsString(QStringLiteral("Gerada"));
  campo("BOLETO").setAsString(QStringLiteral("Não"));
  campo("DUPLICATA").setAsString(QStringLiteral("Não"));
  campo("DATA_EMISSAO").setAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
  campo("DATA_SAIDA").setAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
  campo("ALIQUOTA_FRETE").setAsFloat(0);
  // SERIE must already be filled at this point, because the number lookup below is made for that
  // series.
  if (frigorifico(zorda::framework::RetornaRamoAtividade(empresa))) {
    auto q = zorda::framework::novaQuery(QString::fromUtf8(sql::maiorNumeroSerie()));
    q->paramByName(QStringLiteral("SERIE")).setValue(campo("SERIE").value());
    q->open();
    campo("NOTA_SAIDA").setAsFloat(q->fieldByName(QStringLiteral("NUMERO")).asFloat());
    campo("SEQUENCIAL_TRANSPORTADORA")
        .setValue(zorda::framework::RetornaValor(QStringLiteral("ZORDA_VEN.PARAMETROS"), QStringLiteral("SEQUENCIAL_TRANSPORTADORA"),
                                                 QStringLiteral("CODIGO_EMPRESA"), QString(), empresa));
    // Order 0 marks an invoice without an order, and Q_Nota_FiscalBeforePost skips its load check
    // for that value.
    campo("SEQUENCIAL_PEDIDO").setAsFloat(0);
    campo("ESPECIE_VOLUMES").setAsString(QStringLiteral("CARNE BOVINA"));
  }
}

// The deletions run in the editor's delete transaction: a failed delete keeps the titles.
void TF_Nota_Faturada::Q_Nota_FiscalBeforeDelete(zorda::data::DataSet& ds) {
  if (!frigorifico(ramoDaLinha()))
    return;
  // The load items and titles that belong to the invoice go before the invoice row itself. Other
  // business lines have left above and keep theirs.
  const double nota = ds.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat();
  auto itens = zorda::framework::novaQuery(QString::fromUtf8(sql::excluiItensRomaneio()));
  itens->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio());
  itens->paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setAsFloat(nota);
  itens->execSql();
  auto titulos = zorda::framework::novaQuery(QString::fromUtf8(sql::excluiTitulosNota()));
  titulos->paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setAsFloat(nota);
  titulos->execSql();
}

// Frees the batches of the invoice just deleted, for meat packers on a distributed load. The
// company is taken from the load and not from the list, which may be empty after the delete;
// numero_nota was kept by b_excluiClick.
void TF_Nota_Faturada::Q_Nota_FiscalAfterDelete(zorda::data::DataSet&) {
  TF_Faturamento* f = F_Faturamento.get();
  if (!f || !f->Q_Romaneio.isActive() || f->Q_Romaneio.isEmpty())
    return;
  const QString ramo = zorda::framework::RetornaRamoAtividade(f->Q_Romaneio.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
  // This is the distributed-load test turned round: ZUDOZIRA 0 with DISTRIBUIR "C" still goes on
  // to free the batches, while 0 with any other value returns.
  if (!frigorifico(ramo) || (f->Q_Romaneio.fieldByName(QStringLiteral("ZUDOZIRA")).asFloat() <= 0 &&
                             f->Q_Romaneio.fieldByName(QStringLiteral("DISTRIBUIR")).asString() != u"C"))
    return;
  auto q = zorda::framework::novaQuery(QString::fromUtf8(sql::liberaLotesNota()));
  q->paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setAsFloat(numero_nota);
  q->execSql();
}

void TF_Nota_Faturada::b_altera_volumeClick(TComponent*) {
  zorda::data::Query* q = &Q_Nota_Fiscal;
  F_Nota_Faturada_Volumes->AlteraRegistro(q);
}

void TF_Nota_Faturada::b_altera_obsClick(TComponent*) {
  auto* dialogo = zorda::ui::create<TF_AtualizaObservacaoNota>(this, this);
  try {
    dialogo->ShowModal();
  } catch (...) {
    dialogo->Free();
    throw;
  }
  dialogo->Free();
}

// Tells whether the current invoice may be printed in view of its order's value. Rows with a
// country code other than "55", with operation "B" or without a title pass unchecked, and equal
// values pass too; for the rest the answer is what the message dialog returns.
bool TF_Nota_Faturada::confereValorPedido() {
  if (Q_Nota_Fiscal.fieldByName(QStringLiteral("CODIGO_PAIS")).asString() != u"55" ||
      Q_Nota_Fiscal.fieldByName(QStringLiteral("OPERACAO_PEDIDO")).asString() == u"B" ||
      Q_Nota_Fiscal.fieldByName(QStringLiteral("EXISTE_TITULO")).asFloat() == 0)
    return true;
  const QVariant pedido = Q_Nota_Fiscal.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value();
  for (zorda::data::Query* q : {&Q_ConferePedido, &Q_ConfereTitulo}) {
    q->close();
    q->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
    q->open();
  }
  // The two sums are compared after rounding to cents: 100.004 and 100.00 agree, 100.00 and 100.01
  // do not.
  const double valorPedido = Q_ConferePedido.fieldByName(QStringLiteral("VALOR_1")).asFloat();
  const double valorTitulo = Q_ConfereTitulo.fieldByName(QStringLiteral("VALOR_1")).asFloat();
  // Equal to the cent, halves away from zero.
  if (zorda::data::Currency::fromNumber(valorPedido, zorda::data::Currency::Rounding::HalfUp, 2) == zorda::data::Currency::fromNumber(valorTitulo, zorda::data::Currency::Rounding::HalfUp, 2))
    return true;
  // With this parameter at 1 a difference cannot be waved through: BitBtn3 is hidden and BitBtn2
  // becomes the way out. Without a parameter row the user may decide.
  const bool travar = !Q_Parametros.isEmpty() &&
                      Q_Parametros.fieldByName(QStringLiteral("TRAVAR_FAT_VALOR_DIVERGENTE")).asInteger() == 1;
  auto* m = zorda::ui::create<TF_Faturamento_Mensagem>(this);
  bool confirma = false;
  try {
    m->Label1->setCaption(QStringLiteral("O Valor do Pedido ") + numeroTexto(pedido.toDouble()) + QStringLiteral(" (R$ ") +
                          valorTexto(valorPedido) + QStringLiteral(") não confere "));
    m->Label2->setCaption(QStringLiteral("com o valor do Título (R$ ") + floatToStr(valorTitulo) +
                          (travar ? QStringLiteral(")!") : QStringLiteral(")! Deseja continuar?")));
    if (travar) {
      m->BitBtn3->setVisible(false);
      m->BitBtn2->setCaption(QStringLiteral("&Sair"));
      TF_Faturamento_Mensagem::setCorFonte(m->BitBtn2, Qt::black);
      m->BitBtn2->move(240, m->BitBtn2->y());
    } else {
      m->BitBtn3->setVisible(true);
      m->BitBtn2->setCaption(QStringLiteral("&Não"));
      TF_Faturamento_Mensagem::setCorFonte(m->BitBtn2, Qt::red);
      m->BitBtn2->move(320, m->BitBtn2->y());
    }
    m->ShowModal();
    // Copied before Free, since m cannot be read after it.
    confirma = m->confirma;
  } catch (...) {
    m->Free();
    throw;
  }
  m->Free();
  return confirma;
}

// Chooses one of three sources for the proposed number. Whichever it is, the statement must take
// :CODIGO_EMPRESA and return a column NUMERO, because both are used after the choice.
double TF_Nota_Faturada::numeroProposto() {
  TF_Faturamento* fat = F_Faturamento.get();
  const QVariant empresa = fat && fat->Q_Empresa.isActive() && !fat->Q_Empresa.isEmpty()
                               ? fat->Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()
                               : QVariant();
  std::unique_ptr<zorda::data::Query> q;
  // With utiliza_nfe 1, tipo_ambiente 1 leads to the NF-e numbering and tipo_ambiente 2 to the
  // form numbering below, as does utiliza_nfe 0.
  if (!(utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2))) {
    // Under NF-e the NF-e numbering proposes the number.
    q = zorda::framework::novaQuery(QStringLiteral("SELECT ZORDA_MAT.GERAR_NUMERO_NFE(:CODIGO_EMPRESA, 'NS') NUMERO FROM DUAL"));
  } else if (frigorifico(ramoDaLinha())) {
    // For meat packers the number runs by series and species, both taken from the current row's
    // category.
    q = zorda::framework::novaQuery(QString::fromUtf8(sql::proximaNotaSerie()));
    q->paramByName(QStringLiteral("SERIE")).setValue(Q_Nota_Fiscal.fieldByName(QStringLiteral("SERIE_CATEGORIA")).value());
    q->paramByName(QStringLiteral("ESPECIE")).setValue(Q_Nota_Fiscal.fieldByName(QStringLiteral("ESPECIE_CATEGORIA")).value());
  } else {
    q = zorda::framework::novaQuery(QString::fromUtf8(sql::proximaSequencia()));
  }
  q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
  q->open();
  return q->fieldByName(QStringLiteral("NUMERO")).asFloat();
}

// Prints the selected invoices. Selection, NF-e limit and order values are checked for all rows
// before a number is asked for, and the output comes last. Each refusal is an Abort, which passes
// through the catch blocks, so the cursor is put back and the number dialog is freed on those
// exits too.
void TF_Nota_Faturada::b_imprime_notaClick(TComponent*) {
  // 1. The current row must be one of the selected rows.
  exigeLinhaSelecionada();
  // 2. and 3. The selection handed over: key 0 for "FRIG"/"SOAP", clausula_in for the others.
  clausula_in.clear();
  // Both carriers start empty; what an earlier print left in them would otherwise be taken along.
  zorda::framework::LimpaClausulaIn(0);
  zorda::printing::nfe::TNronf listaNFe{};
  int notasNFe = 0;
  bool relatorioDocumento = false;
  const int posicao = Q_Nota_Fiscal.recNo();
  Q_Nota_Fiscal.disableControls();
  // The old position is used only if it still lies within the open query. The controls are
  // switched on in either case.
  auto restaura = [&] {
    if (Q_Nota_Fiscal.isActive() && posicao > 0 && posicao <= Q_Nota_Fiscal.recordCount())
      Q_Nota_Fiscal.setRecNo(posicao);
    Q_Nota_Fiscal.enableControls();
  };
  try {
    for (const int recNo : DBGrid1->selectedRecNos()) {
      Q_Nota_Fiscal.setRecNo(recNo);
      const QString situacao = Q_Nota_Fiscal.fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).asString();
      // These rows are passed over without a message, so a select-all may include them.
      if (situacao == u"Cancelada" || situacao == u"Denegada")
        continue;
      const QVariant nota = Q_Nota_Fiscal.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value();
      // The NF-e list: in test every invoice, in production those with fiscal validity.
      const bool semValidade = Q_Nota_Fiscal.fieldByName(QStringLiteral("GERA_DOC_SEM_VALIDADE_FISCAL")).asInteger() == 1;
      if (utiliza_nfe == 1 && (tipo_ambiente == 2 || (tipo_ambiente == 1 && !semValidade))) {
        // More than the generator takes is refused before anything is generated.
        if (notasNFe == 200) {
          MessageDlg(QStringLiteral("Selecione no máximo 200 notas para gerar o arquivo NF-e."), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
          Abort();
        }
        // The counter is raised first, so the entries start at index 1 and the last one stands at
        // notasNFe.
        listaNFe[++notasNFe] = nota.toInt();
      }
      // One such invoice is enough to call for the document report after the NF-e step.
      if (utiliza_nfe == 1 && tipo_ambiente == 1 && semValidade)
        relatorioDocumento = true;
      const bool frig = frigorifico(ramoDaLinha());
      if (frig) {
        // The row's own business line decides on the carrier. The value check below reads the
        // current row, so it belongs inside this loop.
        zorda::framework::InsereClausulaIn(0, nota.toDouble());
        if (!confereValorPedido())
          Abort();
      } else {
        // The comma goes in front of every key but the first: 101 and 102 give "101,102".
        if (!clausula_in.isEmpty())
          clausula_in += u',';
        clausula_in += numeroTexto(nota.toDouble());
      }
    }
  } catch (...) {
    restaura();
    throw;
  }
  // 4.
  restaura();
  // Created in either case; with controla_formulario at 0 it is never shown and only freed at the
  // end.
  auto* dialogo = zorda::ui::create<TF_Numero_Nota>(this, this);
  try {
    // 5. The first form number on number-controlled forms.
    if (controla_formulario > 0) {
      // Set before ShowModal, because the dialog reads it in its FormShow.
      v_numero_aux = numeroProposto();
      dialogo->ShowModal();
      bool numero = false;
      // The dialog returns plain digits, or an empty text for an empty field, which fails the
      // conversion. It fills v_aux on Cancel as well, and whether OK was pressed is only looked at
      // in step 6.
      numero_nota_inicial = v_aux.trimmed().toDouble(&numero);
      if (!numero) {
        MessageDlg(QStringLiteral("Número Inválido!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
        Abort();
      }
      // The typed number is checked under the same condition that lets the client layout print
      // further down. In the other NF-e cases it goes on as typed.
      if (utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2)) {
        // A number equal to the proposal needs no question. With 500 proposed and 510 typed the
        // user must confirm, and "No" ends the print.
        if (numero_nota_inicial != v_numero_aux &&
            MessageDlg(QStringLiteral("A última Nota de Saída impressa foi a ") + numeroTexto(v_numero_aux) + u'\n' +
                           QStringLiteral("Confirma a Impressão da Nota de número: ") + numeroTexto(numero_nota_inicial) +
                           u'?',
                       TMsgDlgType::mtInformation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrNo)
          Abort();
        if (frigorifico(ramoDaLinha())) {
          TF_Faturamento* fat = F_Faturamento.get();
          // The lookup takes the number together with company, series and species, so the same
          // number under another series is a separate case.
          auto q = zorda::framework::novaQuery(QString::fromUtf8(sql::notaExistente()));
          q->paramByName(QStringLiteral("NOTA_SAIDA")).setAsFloat(numero_nota_inicial);
          q->paramByName(QStringLiteral("CODIGO_EMPRESA"))
              .setValue(fat && fat->Q_Empresa.isActive() && !fat->Q_Empresa.isEmpty()
                            ? fat->Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()
                            : QVariant());
          q->paramByName(QStringLiteral("SERIE")).setValue(Q_Nota_Fiscal.fieldByName(QStringLiteral("SERIE_CATEGORIA")).value());
          q->paramByName(QStringLiteral("ESPECIE")).setValue(Q_Nota_Fiscal.fieldByName(QStringLiteral("ESPECIE_CATEGORIA")).value());
          q->open();
          if (q->fieldByName(QStringLiteral("QUANTIDADE")).asInteger() > 0) {
            MessageDlg(QStringLiteral(" Já existe uma Nota impressa com este mesmo número!"), TMsgDlgType::mtError,
                       TMsgDlgBtn::mbOK);
            Abort();
          }
        }
      }
    }
    // 6. The NF-e text file, then the client layout (a negative controla_formulario prints nothing).
    if (controla_formulario == 0 || (controla_formulario > 0 && dialogo->ok)) {
      if (utiliza_nfe == 1 && (tipo_ambiente == 1 || tipo_ambiente == 2)) {
        auto* nfe = zorda::ui::create<zorda::printing::nfe::TF_NFe>(this);
        zorda::printing::nfe::F_NFe = nfe;
        try {
          nfe->Show();
          // Without number control no number was asked for, so -1 is passed in its place.
          nfe->gerarNFe(listaNFe, notasNFe, QStringLiteral("F"), controla_formulario > 0 ? numero_nota_inicial : -1, 1);
        } catch (...) {
          nfe->Free();
          throw;
        }
        nfe->Free();
        if (relatorioDocumento) {
          if (!ppReport_Doc)
            buildDocumentReport();
          ppReport_Doc->preview();
        }
      }
      // In environment 2 both outputs run, the NF-e step above and the printed layout; in
      // environment 1 with NF-e only the former does. The layout is named by the configuration
      // entry "imprime_nota_saida".
      if (utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2))
        ExecutaImpressao<PrintFamily::NotaSaida>(
            OrigemNomeLayout::configuracao(QStringLiteral("imprime_nota_saida")),
            FalhaImpressao::erro(QStringLiteral("Não foi possível executar a impressão da(s) nota(s)!")), &F_Nota_Faturada);
    }
  } catch (...) {
    dialogo->Free();
    throw;
  }
  // 7.
  dialogo->Free();
  // The print may have changed numbers and situations, so the list is read again; the row change
  // that follows resets the buttons.
  Ativa_Query(romaneio());
}

void TF_Nota_Faturada::b_imprime_duplicataClick(TComponent*) {
  if (DBGrid1->SelectedRowCount() == 0) {
    MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) duplicata(s) !"), TMsgDlgType::mtInformation,
               TMsgDlgBtn::mbOK);
    Abort();
  }
  zorda::framework::LimpaClausulaIn(1);
  clausula_in.clear();
  zorda::framework::LimpaClausulaIn(0);
  // Every selected invoice goes under key 1. On top of that, a meat packer's goes under key 0 and
  // any other into clausula_in, so all three are emptied above.
  DBGrid1->forEachSelected([this] {
    const double nota = Q_Nota_Fiscal.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat();
    zorda::framework::InsereClausulaIn(1, nota);
    if (frigorifico(ramoDaLinha())) {
      zorda::framework::InsereClausulaIn(0, nota);
    } else {
      if (!clausula_in.isEmpty())
        clausula_in += u',';
      clausula_in += numeroTexto(nota);
    }
  });
  // Reset for each run, so a check made during an earlier print does not count for this one.
  VerificouCondEspeciais = false;
  ExecutaImpressao<PrintFamily::Duplicata>(
      OrigemNomeLayout::configuracao(QStringLiteral("imprime_duplicata")),
      FalhaImpressao::erro(QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!")), &F_Nota_Faturada);
}

// Hook for the screen that prints boletos: empty until assigned, in which case the button only
// shows a message. The flag tells the screen whether the load is distributed.
std::function<void(TF_Nota_Faturada&, bool)> formularioBoleto;

void TF_Nota_Faturada::b_imprime_boletoClick(TComponent*) {
  if (!formularioBoleto) {
    MessageDlg(QStringLiteral("A impressão de boletos ainda não está disponível: a tela \"Detalhe Nota Faturada\" "
                              "(TF_Nota_Faturada_Detalhe_Impressao) não está instalada."),
               TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    Abort();
  }
  clausula_in.clear();
  bool zudozira = false;
  // The load counts as distributed with ZUDOZIRA above 0 or DISTRIBUIR "C"; without an open load
  // the flag stays false.
  if (TF_Faturamento* fat = F_Faturamento.get(); fat && fat->Q_Romaneio.isActive() && !fat->Q_Romaneio.isEmpty())
    zudozira = fat->Q_Romaneio.fieldByName(QStringLiteral("ZUDOZIRA")).asFloat() > 0 ||
               fat->Q_Romaneio.fieldByName(QStringLiteral("DISTRIBUIR")).asString() == u"C";
  formularioBoleto(*this, zudozira);
}

// Creates the list once for app; a further call finds it and does nothing. DataModule_Library must
// exist by then, because the constructor takes its database from there.
void criaNotaFaturada(TApplication* app) {
  if (!F_Nota_Faturada.getIn(app))
    F_Nota_Faturada = zorda::ui::create<TF_Nota_Faturada>(app);
}

// The global is cleared after the release, so nobody finds a freed form in it and criaNotaFaturada
// can build a new one.
void liberaNotaFaturada(TApplication* app) {
  if (TF_Nota_Faturada* f = F_Nota_Faturada.getIn(app)) {
    f->Free();
    F_Nota_Faturada = nullptr;
  }
}

// Brings the billing screen to the given load and then calls abre with the list, leaving it to
// abre how the list is shown. The session is first moved to the load's company; a load that is not
// found gives a null company, and the session stays as it was.
void sobreNotaFaturadaNoRomaneio(double romaneio, const std::function<void(TF_Nota_Faturada&)>& abre) {
  const QVariant empresa = zorda::framework::RetornaValor(QStringLiteral("ZORDA_VEN.ROMANEIO"), QStringLiteral("CODIGO_EMPRESA"),
                                                          QStringLiteral("SEQUENCIAL_ROMANEIO"), QString(), romaneio);
  if (!empresa.isNull()) {
    auto q = zorda::framework::novaQuery(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(:EMPRESA); END;"));
    q->paramByName(QStringLiteral("EMPRESA")).setValue(empresa);
    q->execSql();
  }
  // The global is dereferenced without a test, so criaNotaFaturada must have run before.
  sobreFaturamentoNoRomaneio(romaneio, [&](TF_Faturamento&) { abre(*F_Nota_Faturada.get()); });
}

namespace {

// As "&Detalhes" of the manual outgoing-invoice screen shows it: modally, over the billing screen on
// the load, the connection working for the load's company (so the billing screen lists it).
const ScreenRegistration registro({QStringLiteral("TF_Nota_Faturada"), {QStringLiteral("SEQUENCIAL_ROMANEIO")}, {QStringLiteral("1031")},
                                   [](const QStringList& k) {
                                     sobreNotaFaturadaNoRomaneio(screenKeyNumber(k[0]),
                                                                 [](TF_Nota_Faturada& l) { l.ShowModal(); });
                                   }});

}  // namespace

}  // namespace zorda::billing
