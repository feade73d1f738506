/*
 * Runs a goods return as a wizard over numbered pages, where the kind in
 * devolucao_->modalidade_devolucao picks the path. AvancarClick and VoltarClick choose the next
 * page, and the main action of a page switches on its advance button. On the paths through page 0
 * the registration has to come before the later steps, since registra sets the return id and the
 * kind letter they read. The DevolucaoEmAndamento struct is shared with the caller: it brings the
 * input and takes back the id and the outcome. The title, instruction and settlement screens are
 * reached through four replaceable openers.
 */
#include "sales/returns/U_DevolucaoMercadoriaAssistente.h"

#include "sales/returns/InstrucaoDevolucao.h"
#include "sales/returns/LiquidacaoDevolucao.h"
#include "sales/returns/TituloPagarDevolucao.h"
#include "sales/returns/TituloReceberDevolucao.h"
#include "sales/returns/U_DevolucaoDigitacaoPedido.h"
#include "sales/returns/U_DevolucaoExportacaoProdutosManual.h"
#include "sales/returns/U_ExportacaoProdutosExpedidos.h"
#include "sales/returns/U_MotivoDevolucao.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/connection.h"
#include "platform/data/storedproc.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace zorda::sales::returns {

using namespace zorda::framework;
using zorda::data::DataSetState;

LibraryGlobal<TF_DevolucaoMercadoriaAssistente> F_DevolucaoMercadoriaAssistente;
// Each of these openers is tested before its call; while it is empty, the step shows the message
// of recusaTela and returns with the page buttons unchanged.
AberturaTituloReceberDevolucao abreTituloReceberDevolucao;
AberturaTituloPagarDevolucao abreTituloPagarDevolucao;
AberturaInstrucaoDevolucao abreInstrucaoDevolucao;
AberturaLiquidacaoDevolucao abreLiquidacaoDevolucao;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

// One column of the first row whose key column equals the value (Null when there is none).
QVariant valorDe(const QString& tabela, const QString& campo, const QString& chave, const QVariant& valor) {
  return RetornaValor(tabela, campo, chave, QString(), valor);
}

// Indexed by page number, so the order of the entries must match the pages. Neither AvancarClick
// nor VoltarClick goes to page 2 or 3, but their empty entries keep the later texts at their
// numbers.
const char* const kTextos[TF_DevolucaoMercadoriaAssistente::kPaginas] = {
    "Clique no Botão Atualiza Pedido Devolvido para atualizar",
    "Clique no Botão Instrução para realizar o a Concessão de ",
    "",
    "",
    "Clique no Botão Gerar Pedido para Gerar um Novo Pedido",
    "Clique no Botão Instrução para realizar a Instrução desejada.",
    "Informe o motivo da Devolução:",
    "Clique no botão abaixo para lançar o Título a Receber:",
    "Se desejar tranportar os Produtos Expedidos do Pedido",
    "Clique no Botão Instrução para realizar a Concessão de ",
    "Informe o Pedido de Venda para Abatimento:",
    "",
};

// These captions also hold state: AvancarClick compares the advance button's text with kConcluir
// on pages 0, 1 and 11 to decide between finishing and going on. A caption set from another
// literal must match it character by character, the ampersand included.
const QString kAvancar = QStringLiteral("&Avançar >");
const QString kConcluir = QStringLiteral("&Concluir");

// The receivable titles of the returned order's distribution (the first row is used).
constexpr const char* kPedidoAgrupado =
    "SELECT D.SEQUENCIAL_PEDIDO, N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.VALOR_TOTAL\n"
    "  FROM ZORDA_VEN.DISTRIBUICAO_PEDIDO D\n"
    "  JOIN ZORDA_VEN.ITEM_DISTRIBUICAO_PEDIDO IP ON IP.ID_DISTRIBUICAO_PEDIDO = D.ID_DISTRIBUICAO_PEDIDO\n"
    "  JOIN ZORDA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO\n"
    " WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "   AND EXISTS (SELECT 1 FROM ZORDA_FIN.TITULO_RECEBER TR\n"
    "                 JOIN ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER\n"
    "                WHERE R.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO)\n"
    " ORDER BY D.SEQUENCIAL_PEDIDO";

constexpr const char* kVerificaCategoria =
    "SELECT P.SEQUENCIAL_PEDIDO, C.DESCRICAO DESCRICAO_CATEGORIA, C.OPERACAO OPERACAO_CATEGORIA\n"
    "  FROM ZORDA_VEN.PEDIDO P JOIN ZORDA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";

// The customer's open orders of the returned order's sales agent.
constexpr const char* kPedidosAbertos =
    "select p.sequencial_pedido \"Pedido\", p.codigo_empresa \"Empresa\", p.sequencial_romaneio \"Romaneio\", p.data_emissao \"Emissão\"\n"
    "  from zorda_ven.pedido p\n"
    " where p.codigo_cliente = :codigo_cliente and p.codigo_representante = :codigo_representante\n"
    "   and exists (select 1 from zorda_fin.titulo_receber t join zorda_fin.relacionamento_titulo_receber r\n"
    "                 on r.sequencial_titulo_receber = t.sequencial_titulo_receber\n"
    "                where r.sequencial_pedido = p.sequencial_pedido and t.data_baixa is null)";

constexpr const char* kMotivos =
    "select /* PRG #5123 */ codigo_motivo_devolucao_venda \"Código\", descricao \"Descrição\" from zorda_ven.motivo_devolucao_venda";

}  // namespace

TF_DevolucaoMercadoriaAssistente::TF_DevolucaoMercadoriaAssistente(TComponent* owner, DevolucaoEmAndamento* devolucao)
    : TForm(owner, QStringLiteral("F_DevolucaoMercadoriaAssistente")), devolucao_(devolucao) {
  setCaption(texto("Assistente - Devolução Mercadoria"));
  // CustomizeWindowHint drops the default title bar buttons and the close button is not asked for
  // again, so the ways out offered are cancel and conclude, which both set devolucao_concluida.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
  auto* layout = new QVBoxLayout(this);
  Notebook1 = new QStackedWidget(this);
  Notebook1->setObjectName(QStringLiteral("Notebook1"));
  layout->addWidget(Notebook1);
  // The pages share one frame of text, stretch and button bar. Panels enter Notebook1 in loop
  // order, which makes the stack index equal to the page number used throughout. The handlers
  // capture i by value, because the loop variable is gone when they run.
  for (int i = 0; i < kPaginas; ++i) {
    PaginaAssistente& p = Paginas[i];
    p.painel = new TPanel(this, Notebook1, QStringLiteral("Pagina%1").arg(i));
    auto* pl = new QVBoxLayout(p.painel);
    p.texto = new TLabel(this, p.painel, QStringLiteral("Texto%1").arg(i), QString::fromUtf8(kTextos[i]));
    pl->addWidget(p.texto);
    auto* barra = new QHBoxLayout;
    p.cancelar = new TButton(this, p.painel, QStringLiteral("Cancelar%1").arg(i), QStringLiteral("&Cancelar"));
    p.cancelar->OnClick = [this, i](TComponent*) { CancelarClick(i); };
    barra->addWidget(p.cancelar);
    // Page 6 gets no back button, so Paginas[6].voltar is not assigned here and must not be used.
    if (i != 6) {
      p.voltar = new TButton(this, p.painel, QStringLiteral("Voltar%1").arg(i), QStringLiteral("< &Voltar"));
      p.voltar->OnClick = [this, i](TComponent*) { VoltarClick(i); };
      barra->addWidget(p.voltar);
    }
    const bool concluir = i == 5 || i == 7 || i == 9;
    p.avancar = new TButton(this, p.painel, QStringLiteral("Avancar%1").arg(i),
                            i == 6 ? QStringLiteral("&Avançar>") : concluir || i == 1 ? kConcluir : kAvancar);
    p.avancar->OnClick = [this, i](TComponent*) { AvancarClick(i); };
    barra->addWidget(p.avancar);
    pl->addStretch();
    pl->addLayout(barra);
    Notebook1->addWidget(p.painel);
  }
  // Inserting at index 1 puts the button right under the text, so the last one added to a page
  // stands highest: on page 1, B_BaixaTitulo ends up above B_Instrucao.
  auto acao = [this](int pagina, const char* nome, const char* caption) {
    auto* b = new TButton(this, Paginas[pagina].painel, QString::fromLatin1(nome), QString::fromUtf8(caption));
    static_cast<QVBoxLayout*>(Paginas[pagina].painel->layout())->insertWidget(1, b);
    return b;
  };
  B_GerarPedido = acao(0, "B_GerarPedido", "&Atualiza Pedido Devolvido");
  B_Instrucao = acao(1, "B_Instrucao", "&Instrução");
  B_BaixaTitulo = acao(1, "B_BaixaTitulo", "&Baixa Título");
  b_Pedido = acao(4, "b_Pedido", "&Gerar Pedido");
  B_Instrucao5 = acao(5, "B_Instrucao5", "&Instrução");
  B_TituloReceber = acao(7, "B_TituloReceber", "&Título a Receber");
  b_ExpManual = acao(8, "b_ExpManual", "Exportação dos Produtos - Manual");
  b_ExpExpedidos = acao(8, "b_ExpExpedidos", "Exportação dos Produtos Expedidos");
  B_TituloPagar9 = acao(9, "B_TituloPagar9", "&Título Pagar");
  B_Instrucao9 = acao(9, "B_Instrucao9", "&Instrução");
  auto* motivo = new QHBoxLayout;
  CurrencyEdit1 = new TEdit(this, Paginas[6].painel, QStringLiteral("CurrencyEdit1"));
  B_PesquisaMotivo = new TButton(this, Paginas[6].painel, QStringLiteral("B_PesquisaMotivo"), QStringLiteral("..."));
  B_Motivo = new TButton(this, Paginas[6].painel, QStringLiteral("B_Motivo"), QStringLiteral("Motivos"));
  lblDescricaoMotivo = new TLabel(this, Paginas[6].painel, QStringLiteral("lblDescricaoMotivo"), QString());
  for (QWidget* w : std::initializer_list<QWidget*>{CurrencyEdit1, B_PesquisaMotivo, B_Motivo, lblDescricaoMotivo})
    motivo->addWidget(w);
  static_cast<QVBoxLayout*>(Paginas[6].painel->layout())->insertLayout(1, motivo);
  auto* abatimento = new QHBoxLayout;
  CurrencyEdit2 = new TEdit(this, Paginas[10].painel, QStringLiteral("CurrencyEdit2"));
  // The number is not typed: it comes from the search, by button or F3, and the key handler still
  // works on a read-only edit.
  CurrencyEdit2->setReadOnly(true);
  B_PesquisaPedido = new TButton(this, Paginas[10].painel, QStringLiteral("B_PesquisaPedido"), QStringLiteral("..."));
  abatimento->addWidget(CurrencyEdit2);
  abatimento->addWidget(B_PesquisaPedido);
  static_cast<QVBoxLayout*>(Paginas[10].painel->layout())->insertLayout(1, abatimento);
  cxRadioGroup1 = new TRadioGroup(this, Paginas[11].painel, QStringLiteral("cxRadioGroup1"));
  // AvancarClick reads the choice back by position: 0 goes to the instruction page, 1 opens the
  // payable title. Reordering the items would swap the two.
  cxRadioGroup1->setItems({texto("Instrução"), texto("Título a Pagar")});
  cxRadioGroup1->setItemIndex(0);
  static_cast<QVBoxLayout*>(Paginas[11].painel->layout())->insertWidget(1, cxRadioGroup1);

  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  for (zorda::data::Query* q : {&Q_PedidoAgrupado, &Q_Verifica_Categoria, &Q_ValidaPedido})
    q->setConnection(db);
  Q_PedidoAgrupado.sql().setText(QLatin1String(kPedidoAgrupado));
  Q_Verifica_Categoria.sql().setText(QLatin1String(kVerificaCategoria));
  // The check is the search statement plus one condition, so an order passes it under the same
  // rules by which the search lists it.
  Q_ValidaPedido.sql().setText(QString::fromUtf8(kPedidosAbertos) + QStringLiteral("\n   and p.sequencial_pedido = :sequencial_pedido"));
  preparaPedido();

  B_GerarPedido->OnClick = bindHandler<TF_DevolucaoMercadoriaAssistente>(this, &TF_DevolucaoMercadoriaAssistente::B_GerarPedidoClick);
  CurrencyEdit1->OnExit = [this](TComponent*) { ValidaMotivo(); };
  CurrencyEdit1->OnKeyDown = [this](TComponent*, int& key, Qt::KeyboardModifiers) {
    if (key == VK_F3)
      PesquisaMotivoClick();
    else if (key == VK_RETURN)
      ValidaMotivo();
  };
  B_PesquisaMotivo->OnClick = [this](TComponent*) { PesquisaMotivoClick(); };
  CurrencyEdit2->OnKeyDown = [this](TComponent*, int& key, Qt::KeyboardModifiers) {
    if (key == VK_F3)
      PesquisaPedidoClick();
  };
  CurrencyEdit2->OnExit = [this](TComponent*) { ValidaPedidoAbatimento(CurrencyEdit2->text().toDouble()); };
  B_PesquisaPedido->OnClick = [this](TComponent*) { PesquisaPedidoClick(); };
  B_Motivo->OnClick = [this](TComponent*) { MotivosClick(); };
  B_Instrucao->OnClick = [this](TComponent*) { Instrucao(1); };
  B_BaixaTitulo->OnClick = bindHandler<TF_DevolucaoMercadoriaAssistente>(this, &TF_DevolucaoMercadoriaAssistente::B_BaixaTituloClick);
  B_Instrucao5->OnClick = [this](TComponent*) { Instrucao(5); };
  B_Instrucao9->OnClick = [this](TComponent*) { Instrucao(9); };
  B_TituloReceber->OnClick = [this](TComponent*) {
    if (!abreTituloReceberDevolucao) {
      recusaTela(texto("Título a Receber"), texto("Títulos a Receber"), QStringLiteral("TF_Titulo_Receber_Novo"));
      return;
    }
    // The flag is set before the call and handed over by address, so the screen can change it. The
    // advance button is enabled after the call whatever the flag then holds; an exception from the
    // opener skips that line.
    titulo_devolucao = true;
    abreTituloReceberDevolucao(&titulo_devolucao);
    Paginas[7].avancar->setEnabled(true);
  };
  b_Pedido->OnClick = [this](TComponent*) { GerarPedidoClick(); };
  b_ExpExpedidos->OnClick = [this](TComponent*) { ExpExpedidosClick(); };
  b_ExpManual->OnClick = [this](TComponent*) {
    auto* f = zorda::ui::create<TF_DevolucaoExportacaoProdutosManual>(this);
    F_DevolucaoExportacaoProdutosManual = f;
    showModalAndFree(f);
  };
  B_TituloPagar9->OnClick = [this](TComponent*) { TituloPagar(9); };
}

TF_DevolucaoMercadoriaAssistente::~TF_DevolucaoMercadoriaAssistente() { destroyComponents(); }

// The shipped boxes of the returned order onto the re-billing order: a whole kind 1 return moves
// every box once confirmed; any other return opens the screen for the user.
void TF_DevolucaoMercadoriaAssistente::ExpExpedidosClick() {
  const double origem = devolucao_->pedido_devolvido;
  const auto inteiro = [](double v) { return QString::number(v, 'f', 0); };
  const bool integral = devolucao_->modalidade_devolucao == 1 && devolucao_->extensao_devolucao == 1;
  // The question is asked for a whole re-billing (kind 1, extension 1), because that path goes on
  // without the user choosing anything. Any answer but yes leaves before the screen is created.
  if (integral &&
      MessageDlg(texto("Deseja exportar todas as caixas do pedido origem (%1) para o pedido destino (%2) gerado?").arg(inteiro(origem), inteiro(pedido)),
                 TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  auto* f = zorda::ui::create<TF_ExportacaoProdutosExpedidos>(this);
  F_ExportacaoProdutosExpedidos = f;
  // Frees the screen on each way out: after ShowModal, after the automatic move and when a handler
  // throws.
  struct Libera {
    TF_ExportacaoProdutosExpedidos* f;
    ~Libera() { f->Free(); }
  } libera{f};
  f->executandoDevolucao = true;
  f->nedtPedOrigem->setText(inteiro(origem));
  f->nedtPedDestino->setText(inteiro(pedido));
  if (!integral) {
    f->ShowModal();
    return;
  }
  // setText raises no exit event, so the handlers that a user would trigger by leaving the fields
  // are called by hand, origin first. The screen is not run modally on this path; the last line
  // presses its button from code.
  f->nedtPedOrigemExit(f->nedtPedOrigem);
  f->nedtPedDestinoExit(f->nedtPedDestino);
  f->Show();
  f->Hide();
  f->Edt_ItemOrigem->setText(QStringLiteral("0"));
  f->Edt_ItemOrigemExit(f->Edt_ItemOrigem);
  f->btnOrigemDestinoTodos->Click();
}

void TF_DevolucaoMercadoriaAssistente::recusaTela(const QString& acao, const QString& caption, const QString& classe) {
  MessageDlg(texto("%1 ainda não está disponível: a tela \"%2\" (%3) não está instalada.").arg(acao, caption, classe), TMsgDlgType::mtError,
             TMsgDlgBtn::mbOK);
}

int TF_DevolucaoMercadoriaAssistente::paginaAtual() const { return Notebook1->currentIndex(); }
void TF_DevolucaoMercadoriaAssistente::mostraPagina(int pagina) { Notebook1->setCurrentIndex(pagina); }
// Empty or non-numeric text gives 0, the value ValidaMotivo refuses. registra reads the code again
// through this method, for the header and for each item.
int TF_DevolucaoMercadoriaAssistente::motivo() const { return CurrencyEdit1->text().trimmed().toInt(); }

void TF_DevolucaoMercadoriaAssistente::FormShow(TComponent*) {
  // Kind 2 starts on page 5 and ends there: its back button is off and its advance button waits
  // for Instrucao. It therefore passes neither the reason page nor the registration on page 0. The
  // other kinds start on page 6 and wait for ValidaMotivo.
  sequencial_pedido_abatimento = 0;
  atualiza_item = false;
  if (devolucao_->modalidade_devolucao == 2) {
    mostraPagina(5);
    Paginas[5].voltar->setEnabled(false);
    Paginas[5].avancar->setCaption(kConcluir);
    Paginas[5].avancar->setEnabled(false);
  } else {
    mostraPagina(6);
    Paginas[6].avancar->setEnabled(false);
  }
  Paginas[0].voltar->setEnabled(false);
  devolucao_->assistente_ativo = 1;
}

bool TF_DevolucaoMercadoriaAssistente::categoriaBonificacao() {
  // Closed first so that the new parameter takes effect on open. The inner join gives no row for
  // an order without a category, and that counts as false.
  Q_Verifica_Categoria.close();
  Q_Verifica_Categoria.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(devolucao_->pedido_devolvido);
  Q_Verifica_Categoria.open();
  return !Q_Verifica_Categoria.isEmpty() && Q_Verifica_Categoria.fieldByName(QStringLiteral("OPERACAO_CATEGORIA")).asString() == u"B";
}

void TF_DevolucaoMercadoriaAssistente::conclui(int pagina) {
  // showModalAndFree frees the form, so the outcome has to live in the shared struct for the
  // caller to read it.
  devolucao_->devolucao_concluida = true;
  setModalResult(mrOk);
  if (pagina == 11)
    devolucao_->assistente_ativo = 0;
}

void TF_DevolucaoMercadoriaAssistente::AvancarClick(int pagina) {
  // Paths by kind: 0 and 3 take pages 6, 0, 1; 1 takes 6, 0, 4, 8, 11 and then page 1 or a payable
  // title; 4 takes 6, 0 and then ends or goes on to 1 and 7; 6 takes 6, 0, 9; 7 ends on 0; 8 takes
  // 6, 10, 0, 5. A page whose action is required is entered with its advance button disabled, and
  // the action enables it, so a new path has to reset these buttons itself.
  const int tipo = devolucao_->modalidade_devolucao;
  PaginaAssistente* p = Paginas;
  auto vai = [&](int destino) { mostraPagina(destino); };
  switch (pagina) {
    case 6:
      if (tipo == 0 || tipo == 1 || tipo == 3 || tipo == 4 || tipo == 6 || tipo == 7) {
        vai(0);
        p[0].voltar->setEnabled(true);
        p[0].avancar->setEnabled(false);
      } else if (tipo == 8) {
        vai(10);
        p[10].avancar->setEnabled(false);
        p[10].voltar->setEnabled(true);
        p[10].cancelar->setEnabled(true);
      }
      break;
    case 10:
      vai(0);
      p[0].voltar->setEnabled(true);
      p[0].avancar->setEnabled(false);
      break;
    case 0:
      if (tipo == 0 || tipo == 3) {
        vai(1);
        p[1].voltar->setEnabled(true);
        p[1].avancar->setCaption(kConcluir);
        p[1].avancar->setEnabled(false);
      } else if (tipo == 1) {
        vai(4);
        p[4].voltar->setEnabled(true);
        p[4].avancar->setCaption(kAvancar);
        p[4].avancar->setEnabled(false);
      } else if (tipo == 4) {
        // Kind 4 ends right after the registration when the order's category has operation B.
        // Otherwise page 1 is entered with the advance caption, which later sends the user on to
        // the receivable title on page 7.
        if (categoriaBonificacao()) {
          conclui(0);
        } else {
          vai(1);
          p[1].voltar->setEnabled(true);
          p[1].avancar->setCaption(kAvancar);
          p[1].avancar->setEnabled(false);
        }
      } else if (tipo == 6) {
        vai(9);
        for (TButton* b : {B_Instrucao9, B_TituloPagar9, p[9].voltar})
          b->setEnabled(true);
        p[9].avancar->setEnabled(false);
      } else if (tipo == 7) {
        // Kind 7 uses this button twice. The first press opens the payable title; when one was
        // stored, TituloPagar changes the caption to kConcluir and the second press finishes.
        // Without a stored title the caption stays different and another press opens the title
        // screen again.
        if (p[0].avancar->text() == kConcluir)
          conclui(0);
        else
          TituloPagar(0);
      } else if (tipo == 8) {
        vai(5);
        p[5].voltar->setEnabled(true);
        p[5].avancar->setCaption(kConcluir);
        p[5].avancar->setEnabled(false);
      }
      break;
    case 1:
      // Kinds 0, 1 and 3 enter this page with kConcluir and finish; kind 4 enters with kAvancar
      // and still has page 7 to do.
      if (p[1].avancar->text() == kConcluir) {
        conclui(1);
      } else {
        vai(7);
        p[7].avancar->setEnabled(false);
      }
      break;
    case 4:
      vai(8);
      // The manual export is offered under one value of this setting; under any other value the
      // box export is the page's single action.
      b_ExpManual->setVisible(RetornaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString() == u"METODO_E");
      break;
    case 5:
    case 7:
    case 9:
      conclui(pagina);
      break;
    case 8:
      // Page 8's advance button is not disabled on entry, so the export can be skipped.
      if (tipo == 1) {
        vai(11);
        for (TButton* b : {p[11].cancelar, p[11].voltar, p[11].avancar})
          b->setEnabled(true);
      }
      break;
    case 11:
      // The caption is tested before the radio group: after a stored payable title it is
      // kConcluir, and looking at the choice first would open a second title.
      if (p[11].avancar->text() == kConcluir) {
        conclui(11);
      } else if (tipo == 1 && cxRadioGroup1->ItemIndex() == 0) {
        vai(1);
        p[1].voltar->setEnabled(true);
        p[1].avancar->setCaption(kConcluir);
        p[1].avancar->setEnabled(false);
      } else if (tipo == 1 && cxRadioGroup1->ItemIndex() == 1) {
        TituloPagar(11);
      }
      break;
    default:
      break;
  }
}

void TF_DevolucaoMercadoriaAssistente::VoltarClick(int pagina) {
  const int tipo = devolucao_->modalidade_devolucao;
  switch (pagina) {
    case 10:
    case 0:
      mostraPagina(6);
      break;
    case 1:
    case 5:
    case 9:
      // These pages are reached from different places, so the way back depends on the kind: kind 1
      // came through page 11, the other kinds listed here from page 0.
      if (tipo == 1)
        mostraPagina(11);
      else if (tipo == 0 || tipo == 3 || tipo == 4 || tipo == 6 || tipo == 7 || tipo == 8)
        mostraPagina(0);
      break;
    case 4:
      if (tipo == 1)
        mostraPagina(0);
      break;
    case 7:
      mostraPagina(1);
      Paginas[1].voltar->setEnabled(true);
      // Back on page 1 the advance button is locked again, so Instrucao has to run once more
      // before going forward.
      Paginas[1].avancar->setEnabled(false);
      break;
    case 8:
      mostraPagina(4);
      // Page 4 comes back in the state that GerarPedidoClick leaves it in: the way back locked and
      // the advance open.
      Paginas[4].voltar->setEnabled(false);
      Paginas[4].avancar->setEnabled(true);
      break;
    case 11:
      mostraPagina(8);
      break;
    default:
      break;
  }
}

void TF_DevolucaoMercadoriaAssistente::CancelarClick(int pagina) {
  // Page 6 cancels without a question; the others warn first, and any answer but yes keeps the
  // wizard open.
  if (pagina != 6 && MessageDlg(texto("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? "), TMsgDlgType::mtWarning,
                                TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  zorda::data::DataSet* itens = devolucao_->itens_devolvidos;
  if (itens && itens->isActive() && devolucao_->remove_item) {
    // Each removal takes the current row away; a removal that leaves the count as it was would loop.
    itens->first();
    while (!itens->isEmpty()) {
      // The registration at the end of the file passes a remove_item that does nothing: with 1 row
      // the count is 1 before and after, so the loop ends after a single call.
      const int antes = itens->recordCount();
      devolucao_->remove_item();
      if (itens->recordCount() >= antes)
        break;
      itens->first();
    }
  }
  // No rollback is issued here. The caller learns of the cancel from mrCancel and this flag, and
  // the database work of the earlier steps is left to whoever holds the transaction.
  devolucao_->devolucao_concluida = false;
  setModalResult(mrCancel);
}

// ---------------------------------------------------------------- reason and abatement order

void TF_DevolucaoMercadoriaAssistente::ValidaMotivo() {
  // This is the one place that enables the advance button of page 6, so each way of entering a
  // reason ends here: leaving the field, Return and the search.
  const int codigo = motivo();
  if (codigo == 0) {
    MessageDlg(texto("É necessário informar o motivo da Devolução! "), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    if (isVisible())
      CurrencyEdit1->setFocus();
    return;
  }
  // A code no row carries is accepted with an empty description.
  lblDescricaoMotivo->setText(valorDe(QStringLiteral("ZORDA_VEN.MOTIVO_DEVOLUCAO_VENDA"), QStringLiteral("DESCRICAO"),
                                           QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), QString::number(codigo))
                                  .toString());
  Paginas[6].avancar->setEnabled(true);
}

void TF_DevolucaoMercadoriaAssistente::MotivosClick() {
  // The registry is released also when an error escapes it; nothing is read back.
  showModalAndFree(zorda::ui::create<TF_MotivoDevolucao>(this));
}

void TF_DevolucaoMercadoriaAssistente::GerarPedidoClick() {
  abrePedido(devolucao_->pedido_devolvido);
  // Key 0 is emptied before the editor opens, because the editor lists its orders there and the
  // manual export reads them back by that key. Rows left from an earlier run would show up as
  // orders of this one.
  LimpaClausulaIn(0);
  auto* editor = zorda::ui::create<TF_DevolucaoDigitacaoPedido>(this, this);
  F_DevolucaoDigitacaoPedido = editor;
  // Released and the page moved on also when the editor fails.
  struct Depois {
    // The destructor runs also when NovoRegistro throws. It frees the editor first, then locks the
    // way back and opens the advance, so page 4 cannot be left by its back button after an attempt
    // to create an order.
    TF_DevolucaoMercadoriaAssistente* w;
    TF_DevolucaoDigitacaoPedido* editor;
    ~Depois() {
      editor->Free();
      w->Paginas[4].voltar->setEnabled(false);
      w->Paginas[4].avancar->setEnabled(true);
    }
  } depois{this, editor};
  zorda::data::Query* q = &Q_Pedido;
  editor->NovoRegistro(q);
}

void TF_DevolucaoMercadoriaAssistente::PesquisaMotivoClick() {
  if (isVisible())
    CurrencyEdit1->setFocus();
  const QVariant r = F_PesquisaGlobal2->Open(QString::fromUtf8(kMotivos), 1, 2, 1, pgWordSearch);
  if (r.isNull() || !r.isValid())
    return;
  CurrencyEdit1->setText(r.toString());
  ValidaMotivo();
}

void TF_DevolucaoMercadoriaAssistente::PesquisaPedidoClick() {
  const QVariant representante = valorDe(QStringLiteral("ZORDA_VEN.PEDIDO"), QStringLiteral("CODIGO_REPRESENTANTE"),
                                              QStringLiteral("SEQUENCIAL_PEDIDO"), QString::number(devolucao_->pedido_devolvido, 'f', 0));
  // The customer and agent are numbers of this return, written as plain integers.
  QString sql = QString::fromUtf8(kPedidosAbertos);
  // The search gets finished SQL text, so the values are written into it. Format 'f' with 0
  // decimals matters: the default would turn 12345678 into 1.23457e+07. replace is case-sensitive
  // and needs the lower-case markers of kPedidosAbertos. An order without an agent gives 0.
  sql.replace(QStringLiteral(":codigo_cliente"), QString::number(devolucao_->cliente_devolucao, 'f', 0));
  sql.replace(QStringLiteral(":codigo_representante"), QString::number(representante.toDouble(), 'f', 0));
  const QVariant r = F_PesquisaGlobal2->Open(sql, 1, 1, 1, pgWordSearch);
  if (r.isNull() || !r.isValid())
    return;
  CurrencyEdit2->setText(r.toString());
  ValidaPedidoAbatimento(r.toDouble());
}

void TF_DevolucaoMercadoriaAssistente::ValidaPedidoAbatimento(double pedidoAbatimento) {
  if (pedidoAbatimento <= 0)
    return;
  // The agent is read again from the returned order, and the chosen order must still have an
  // unsettled title for the same customer and agent. A hit stores the number that registra and
  // pedidoDasInstrucoes use later; a miss locks the advance button of page 10.
  Q_ValidaPedido.close();
  Q_ValidaPedido.paramByName(QStringLiteral("codigo_cliente")).setValue(devolucao_->cliente_devolucao);
  Q_ValidaPedido.paramByName(QStringLiteral("codigo_representante"))
      .setValue(valorDe(QStringLiteral("ZORDA_VEN.PEDIDO"), QStringLiteral("CODIGO_REPRESENTANTE"), QStringLiteral("SEQUENCIAL_PEDIDO"),
                             QString::number(devolucao_->pedido_devolvido, 'f', 0)));
  Q_ValidaPedido.paramByName(QStringLiteral("sequencial_pedido")).setValue(pedidoAbatimento);
  Q_ValidaPedido.open();
  if (Q_ValidaPedido.isEmpty()) {
    Paginas[10].avancar->setEnabled(false);
    return;
  }
  sequencial_pedido_abatimento = pedidoAbatimento;
  Paginas[10].avancar->setEnabled(true);
}

// ---------------------------------------------------------------- registration

void TF_DevolucaoMercadoriaAssistente::registra() {
  // The order is fixed: kind letter, invoice, the header procedure that yields the id, then one
  // call per item with that id. Nothing is caught here; an error goes up to B_GerarPedidoClick,
  // which handles the undo.
  const DevolucaoEmAndamento& d = *devolucao_;
  zorda::data::Connection* db = &DataModule_Library->Database1;
  // quebra_peso is tested first and wins over the kind: a kind 1 return with it set gets Q, not R.
  // Kinds 0, 6 and 7 fall through to D. The letter is a member because pedidoDasInstrucoes tests
  // it later.
  if (d.quebra_peso)
    tipo_devolucao = QStringLiteral("Q");
  else if (d.modalidade_devolucao == 3 || d.modalidade_devolucao == 4)
    tipo_devolucao = QStringLiteral("B");
  else if (d.modalidade_devolucao == 1)
    tipo_devolucao = QStringLiteral("R");
  else if (d.modalidade_devolucao == 8)
    tipo_devolucao = QStringLiteral("O");
  else
    tipo_devolucao = QStringLiteral("D");
  double nota = d.nota_devolvida;
  // A grouped order takes the invoice from the first row, which belongs to the lowest order number
  // of the distribution; with no row the invoice passed in stays.
  if (d.pedido_agrupado == 1) {
    Q_PedidoAgrupado.close();
    Q_PedidoAgrupado.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(d.pedido_devolvido);
    Q_PedidoAgrupado.open();
    if (!Q_PedidoAgrupado.isEmpty())
      nota = Q_PedidoAgrupado.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat();
  }
  // 0 stands for no abatement order and is sent as null; the procedures would otherwise receive
  // order number 0.
  const QVariant abatimento = sequencial_pedido_abatimento != 0 ? QVariant(sequencial_pedido_abatimento) : QVariant();
  zorda::data::StoredProc sp(db);
  sp.setProcedureName(QStringLiteral("ZORDA_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO"));
  using zorda::data::FieldType;
  using zorda::data::ParamDirection;
  sp.params().createParam(QStringLiteral("P_SEQUENCIAL_PEDIDO"), FieldType::Float, ParamDirection::Input).setValue(d.pedido_devolvido);
  sp.params().createParam(QStringLiteral("P_SEQUENCIAL_NOTA_SAIDA"), FieldType::Float, ParamDirection::Input).setValue(nota);
  sp.params().createParam(QStringLiteral("P_CODIGO_MOTIVO_DEVOLUCAO"), FieldType::Float, ParamDirection::Input).setValue(motivo());
  sp.params().createParam(QStringLiteral("P_SEQUENCIAL_PEDIDO_ABATIMENTO"), FieldType::Float, ParamDirection::Input).setValue(abatimento);
  sp.params().createParam(QStringLiteral("P_TIPO_DEVOLUCAO"), FieldType::String, ParamDirection::Input).setValue(tipo_devolucao);
  sp.params().createParam(QStringLiteral("P_ID_DEVOLUCAO_PEDIDO"), FieldType::Float, ParamDirection::Output);
  sp.execProc();
  // The output value exists only after execProc. It is kept in the shared struct because the item
  // calls below and the link row in TituloPagar need it.
  devolucao_->id_devolucao_pedido = sp.paramByName(QStringLiteral("P_ID_DEVOLUCAO_PEDIDO")).asFloat();
  if (zorda::data::DataSet* itens = d.itens_devolvidos; itens && itens->isActive()) {
    // This moves the cursor of the caller's own dataset and leaves it past the last row. A closed
    // or empty list registers the header alone.
    for (itens->first(); !itens->eof(); itens->next()) {
      zorda::data::Query bloco(db);
      bloco.sql().setText(QStringLiteral(
          "BEGIN ZORDA_VEN.PKG_DEVOLUCAO_PEDIDO.atualiza_pedido(:id_devolucao_pedido, :sequencial_pedido, :codigo_motivo_devolucao,"
          " :sequencial_produto, :tipo_devolucao, :desconto, :quantidade_devolvida, :sequencial_pedido_abatimento); END;"));
      bloco.paramByName(QStringLiteral("id_devolucao_pedido")).setValue(devolucao_->id_devolucao_pedido);
      bloco.paramByName(QStringLiteral("sequencial_pedido")).setValue(d.pedido_devolvido);
      bloco.paramByName(QStringLiteral("codigo_motivo_devolucao")).setValue(motivo());
      bloco.paramByName(QStringLiteral("sequencial_produto")).setValue(itens->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value());
      bloco.paramByName(QStringLiteral("tipo_devolucao")).setValue(tipo_devolucao);
      bloco.paramByName(QStringLiteral("desconto")).setValue(itens->fieldByName(QStringLiteral("DESCONTO")).value());
      bloco.paramByName(QStringLiteral("quantidade_devolvida")).setValue(itens->fieldByName(QStringLiteral("QUANTIDADE")).value());
      zorda::data::Param& ab = bloco.paramByName(QStringLiteral("sequencial_pedido_abatimento"));
      // A null value carries no type, so the type is set explicitly for a return without an
      // abatement order.
      ab.setDataType(FieldType::Float);
      ab.setValue(abatimento);
      bloco.execSql();
    }
  }
  MessageDlg(texto("Processamento Concluído!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  atualiza_item = true;
  Paginas[0].voltar->setEnabled(false);
  Paginas[0].avancar->setEnabled(true);
}

void TF_DevolucaoMercadoriaAssistente::B_GerarPedidoClick(TComponent*) {
  if (MessageDlg(texto("Confirma atualização do pedido? "), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes) {
    // A failed attempt takes back what it wrote, so that pressing again registers the return once.
    zorda::data::Connection* db = &DataModule_Library->Database1;
    // The savepoint limits the undo to what registra wrote and leaves earlier work of the same
    // transaction in place. Without an open transaction neither the savepoint nor the rollback is
    // sent.
    const bool ponto = db->inTransaction();
    if (ponto)
      db->execute(QStringLiteral("SAVEPOINT REGISTRA_DEVOLUCAO"));
    try {
      registra();
    } catch (const std::exception&) {
      if (ponto)
        db->execute(QStringLiteral("ROLLBACK TO SAVEPOINT REGISTRA_DEVOLUCAO"));
      // The state goes back with the data: the id of an undone header must not reach later steps,
      // and with atualiza_item false the button below stays enabled for another try.
      devolucao_->id_devolucao_pedido = 0;
      atualiza_item = false;
      Paginas[0].avancar->setEnabled(false);
      Paginas[0].voltar->setEnabled(true);
    }
  }
  B_GerarPedido->setEnabled(!atualiza_item);
}

// ---------------------------------------------------------------- collection instructions

QString TF_DevolucaoMercadoriaAssistente::instrucaoDaDevolucao() const {
  const DevolucaoEmAndamento& d = *devolucao_;
  const int tipo = d.modalidade_devolucao;
  // The order of the tests matters: kind 0 with quebra_peso and extension 0 takes
  // CLASSIFICACAO_SEM_ENVIO, while the same return without quebra_peso takes
  // CODIGO_INSTRUCAO_PARCIAL. Kinds 2 and 7 have no column and give an empty string, as do a
  // closed or empty parameter set, a field the table lacks and a null.
  const char* coluna = nullptr;
  if ((tipo == 0 && d.quebra_peso) || tipo == 6)
    coluna = "CLASSIFICACAO_SEM_ENVIO";
  else if ((tipo == 0 || tipo == 1) && d.extensao_devolucao == 0)
    coluna = "CODIGO_INSTRUCAO_PARCIAL";
  else if (tipo == 0 || tipo == 1)
    coluna = "CODIGO_INSTRUCAO_INTEGRAL";
  else if (tipo == 3 || tipo == 4)
    coluna = "CODIGO_BONIFICACAO";
  else if (tipo == 8)
    coluna = "DEVOLUCAO_OUTRA_VENDA_S_ENVIO";
  zorda::data::DataSet* p = d.parametros_financeiros;
  if (!coluna || !p || !p->isActive() || p->isEmpty())
    return QString();
  zorda::data::Field* f = p->findField(QLatin1String(coluna));
  if (!f || f->isNull())
    return QString();
  return QString::number(f->asFloat(), 'f', 0);
}

double TF_DevolucaoMercadoriaAssistente::pedidoDasInstrucoes() {
  const DevolucaoEmAndamento& d = *devolucao_;
  // The letter O is set by registra, so this answer depends on the registration having run. A
  // grouped order gives the first order of its distribution instead; if there is no row, the
  // returned order itself is used.
  if (tipo_devolucao == u"O")
    return sequencial_pedido_abatimento;
  if (d.pedido_agrupado == 1) {
    Q_PedidoAgrupado.close();
    Q_PedidoAgrupado.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(d.pedido_devolvido);
    Q_PedidoAgrupado.open();
    if (!Q_PedidoAgrupado.isEmpty())
      return Q_PedidoAgrupado.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat();
  }
  return d.pedido_devolvido;
}

void TF_DevolucaoMercadoriaAssistente::Instrucao(int pagina) {
  (void)pagina;
  if (!abreInstrucaoDevolucao) {
    recusaTela(texto("Instrução"), texto("Instruções"), QStringLiteral("TF_Instrucao_Titulo"));
    return;
  }
  // On page 9 the instruction and the payable title exclude each other: starting one disables the
  // button of the other, here and in TituloPagar.
  B_TituloPagar9->setEnabled(false);
  // Whatever the screen did, the pages go on from here.
  struct Depois {
    // The guard sets the buttons of pages 1, 5 and 9 together, which is why pagina goes unused. It
    // is created before the queries below, so a failure in those is covered as well as one in the
    // opener. Pages that are not showing are not affected for long, since AvancarClick sets their
    // buttons again on entry.
    TF_DevolucaoMercadoriaAssistente* w;
    ~Depois() {
      w->Paginas[9].voltar->setEnabled(false);
      w->Paginas[9].avancar->setEnabled(true);
      w->Paginas[1].voltar->setEnabled(false);
      w->Paginas[1].avancar->setEnabled(true);
      w->Paginas[5].avancar->setEnabled(true);
    }
  } depois{this};
  AberturaInstrucao a;
  a.owner = this;
  a.devolucao = devolucao_;
  a.sequencialPedido = pedidoDasInstrucoes();
  a.codigoInstrucao = instrucaoDaDevolucao();
  if (!a.codigoInstrucao.isEmpty())
    a.descricaoInstrucao = valorDe(QStringLiteral("ZORDA_FIN.INSTRUCAO_COBRANCA"), QStringLiteral("DESCRICAO"),
                                   QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), a.codigoInstrucao.toDouble())
                               .toString();
  abreInstrucaoDevolucao(a);
}

// ---------------------------------------------------------------- settlement of the return's titles

void TF_DevolucaoMercadoriaAssistente::B_BaixaTituloClick(TComponent*) {
  if (!abreLiquidacaoDevolucao) {
    recusaTela(texto("Baixa Título"), texto("Liquidação de Títulos"), QStringLiteral("TF_Recebimento_Titulo"));
    return;
  }
  const DevolucaoEmAndamento& d = *devolucao_;
  // The settlement changes no button of the wizard: page 1 is still left through Instrucao, which
  // enables the advance.
  AberturaLiquidacao a;
  a.owner = this;
  a.devolucao = devolucao_;
  // An integral return ("Integral") of a return or a re-billing settles with zero amounts.
  a.integral = (d.modalidade_devolucao == 0 || d.modalidade_devolucao == 1) && d.extensao_devolucao == 1;
  abreLiquidacaoDevolucao(a);
}

// ---------------------------------------------------------------- payable title

void TF_DevolucaoMercadoriaAssistente::TituloPagar(int pagina) {
  if (!abreTituloPagarDevolucao) {
    recusaTela(texto("Título a Pagar"), texto("Título a Pagar"), QStringLiteral("TF_Titulo_Pagar"));
    return;
  }
  if (pagina == 9)
    B_Instrucao9->setEnabled(false);
  // The opener reports the key through the callback, and the lines below read gerou_titulo as soon
  // as it returns, so the callback has to run before that. The braces fill company, supplier and
  // value by position.
  abreTituloPagarDevolucao(this, {devolucao_->empresa_devolucao, devolucao_->fornecedor_cliente, devolucao_->valor_devolucao},
                           [this](double chaveInserida) {
    // The title this insert stored, or none: the row the list shows after a discarded insert is another title.
    auto guardado = novaQuery(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"));
    // Key 812 with a stored row gives a count of 1 and gerou_titulo 812; with the insert discarded
    // the count is 0 and so is gerou_titulo.
    guardado->paramByName(QStringLiteral("CHAVE")).setValue(chaveInserida);
    guardado->open();
    gerou_titulo = guardado->field(0).asInteger() > 0 ? chaveInserida : 0;
  });
  if (gerou_titulo != 0) {
    // Ties the stored title to the registered return. It needs the id that registra put in the
    // shared struct, so the registration must come first.
    auto link = novaQuery(QStringLiteral(
        "INSERT INTO zorda_ven.devolucao_pedido_pagar (id_devolucao_pedido_pagar, id_devolucao_pedido, sequencial_titulo_pagar)"
        " VALUES (zorda_ven.sq_devolucao_pedido_pagar.nextval, :id_devolucao_pedido, :sequencial_titulo_pagar)"));
    link->paramByName(QStringLiteral("id_devolucao_pedido")).setValue(devolucao_->id_devolucao_pedido);
    link->paramByName(QStringLiteral("sequencial_titulo_pagar")).setValue(gerou_titulo);
    link->execSql();
  }
  PaginaAssistente* p = Paginas;
  const bool salvo = gerou_titulo != 0;
  if (pagina == 0) {
    // Once the title and its link are written, back and cancel are locked on this page and
    // concluding is what remains.
    p[0].avancar->setCaption(salvo ? kConcluir : QStringLiteral("&Avançar"));
    p[0].avancar->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{p[0].voltar, p[0].cancelar, B_GerarPedido})
      w->setEnabled(!salvo);
  } else if (pagina == 9) {
    p[9].voltar->setEnabled(!salvo);
    p[9].avancar->setEnabled(true);
  } else if (pagina == 11) {
    // Here the caption is what keeps AvancarClick(11) from opening a second title. Unlike on page
    // 0, cancel stays available after the title is stored.
    p[11].avancar->setCaption(salvo ? kConcluir : p[11].avancar->text());
    p[11].avancar->setEnabled(true);
    p[11].voltar->setEnabled(!salvo);
    p[11].cancelar->setEnabled(true);
  }
}

namespace {

// The open receivable titles of an order, as the host's return screen lists them.
constexpr const char* kTitulosDaDevolucao =
    "SELECT T.SEQUENCIAL_TITULO_RECEBER \"Chave\", T.NUMERO_TITULO \"Numero\", T.CODIGO_EMPRESA \"Codigo Empresa\",\n"
    "       T.CODIGO_ESPECIE \"Especie\", T.DESCRICAO_TITULO \"Favorecido\", T.DATA_VENCIMENTO \"Vencimento\", T.VALOR \"Valor\",\n"
    "       T.CODIGO_CLIENTE \"Codigo Cliente\", T.DATA_EMISSAO \"Data Emissão\", T.ORIGEM \"Origem\", T.CODIGO_BANCO \"Codigo Banco\",\n"
    "       T.ABATIMENTO Abatimento, T.NUMERO_TITULO_BANCO numero_titulo_banco,\n"
    "       ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO\n"
    "  FROM ZORDA_FIN.V_TITULO_RECEBER T, ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
    " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
    "   AND R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "   AND T.DATA_BAIXA IS NULL";

// The open titles as the host's return screen hands them to the settlement (its selectors stand on 0).
constexpr const char* kTitulosDaLiquidacao =
    "SELECT V.*, ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_MULTA(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_MULTA,\n"
    "       ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_MORA(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_MORA,\n"
    "       ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_ATUALIZADO\n"
    "  FROM ZORDA_FIN.V_TITULO_RECEBER_ABERTO V\n"
    " WHERE V.CODIGO_EMPRESA = DECODE(:EMPRESA, 0, V.CODIGO_EMPRESA, :EMPRESA)\n"
    "   AND V.CODIGO_EMPRESA_LOCAL = DECODE(:LOCAL, 0, V.CODIGO_EMPRESA_LOCAL, :LOCAL)\n"
    "   AND ZORDA.PERMISSAO_EMPRESA(V.CODIGO_EMPRESA) = 1\n";

// As the host's return screen shows it: a return of the demo's billed order (kind 7 unless the keys say
// another; kind 0 reaches the instruction step on the order's two boleto titles), partial with a work
// list of one unit of its first item, or whole ("Integral", EXTENSAO_DEVOLUCAO 1) with every item as it
// went out (the re-billing of order 30921: keys 30921 1 1), on the demo database.
const ScreenRegistration registro(
    {QStringLiteral("TF_DevolucaoMercadoriaAssistente"),
     {QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("MODALIDADE_DEVOLUCAO"), QStringLiteral("EXTENSAO_DEVOLUCAO")},
     {QStringLiteral("30003"), QStringLiteral("7"), QStringLiteral("0")},
     [](const QStringList& k) {
       // d lives on this stack and the wizard keeps its address, just as d keeps raw pointers to
       // the item and parameter queries. All of them must stay alive until showModalAndFree at the
       // end has returned.
       DevolucaoEmAndamento d;
       d.modalidade_devolucao = int(screenKeyNumber(k[1]));
       d.extensao_devolucao = int(screenKeyNumber(k.value(2, QStringLiteral("0"))));
       d.pedido_devolvido = screenKeyNumber(k[0]);
       auto pedido = novaQuery(QStringLiteral("SELECT CODIGO_EMPRESA, CODIGO_CLIENTE FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"));
       pedido->paramByName(QStringLiteral("P")).setValue(d.pedido_devolvido);
       pedido->open();
       if (pedido->isEmpty())
         throw Error(texto("Pedido %1 não encontrado.").arg(k[0]));
       d.empresa_devolucao = pedido->field(0).asFloat();
       d.cliente_devolucao = pedido->field(1).asFloat();
       d.fornecedor_cliente = 700;
       d.valor_devolucao = 150;
       // The returned items with what the re-billing order takes over of them.
       const bool integral = d.extensao_devolucao == 1;
       // The markers decide between whole and partial. With extension 1, %1 is QUANTIDADE, %2 is
       // NVL(QUANTIDADE_EXPEDIDO, 1) and %3 is empty, so each item comes with its own quantity and
       // a null shipped count becomes 1. With 0, both columns are the constant 1 and ROWNUM limits
       // the list to one row.
       auto itens = novaQuery(QStringLiteral("SELECT SEQUENCIAL_PRODUTO, %1 QUANTIDADE, 0 DESCONTO, %2 QUANTIDADE_CAIXAS, VALOR_UNITARIO,"
                                             " TIPO_UNIDADE_MEDIDA, UNIDADE_MEDIDA_FATURAMENTO, QUANTIDADE_FATURAMENTO,"
                                             " VALOR_UNITARIO_FATURAMENTO, VALOR_UNITARIO_TABELA FROM ZORDA_VEN.ITEM_PEDIDO"
                                             " WHERE SEQUENCIAL_PEDIDO = :P%3 ORDER BY SEQUENCIAL_ITEM_PEDIDO")
                                  .arg(integral ? QStringLiteral("QUANTIDADE") : QStringLiteral("1"),
                                       integral ? QStringLiteral("NVL(QUANTIDADE_EXPEDIDO, 1)") : QStringLiteral("1"),
                                       integral ? QString() : QStringLiteral(" AND ROWNUM = 1")));
       itens->paramByName(QStringLiteral("P")).setValue(d.pedido_devolvido);
       itens->open();
       d.itens_devolvidos = itens.get();
       d.remove_item = [] {};
       // The return screen's titles of an order and its company's finance parameters; a partial
       // return of 150.00.
       d.sql_titulos_abertos = QString::fromUtf8(kTitulosDaDevolucao);
       d.sql_titulos_liquidacao = QString::fromUtf8(kTitulosDaLiquidacao);
       auto parametros = novaQuery(QStringLiteral("SELECT * FROM ZORDA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :E"));
       parametros->paramByName(QStringLiteral("E")).setValue(d.empresa_devolucao);
       parametros->open();
       d.parametros_financeiros = parametros.get();
       d.total_geral = d.total_desconto = d.total_desconto_2 = 150;
       // The returned delivery's load: plate, seal and carrier of the new load of a re-billing.
       auto carga = novaQuery(QStringLiteral("SELECT R.PLACA_VEICULO, R.NUMERO_LACRE, R.SEQUENCIAL_TRANSPORTADORA FROM ZORDA_VEN.PEDIDO P"
                                             " JOIN ZORDA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"
                                             " WHERE P.SEQUENCIAL_PEDIDO = :P"));
       carga->paramByName(QStringLiteral("P")).setValue(d.pedido_devolvido);
       carga->open();
       // An order without a load leaves the three fields at their defaults.
       if (!carga->isEmpty()) {
         d.placa_devolucao = carga->field(0).asString();
         d.lacre_devolucao = carga->field(1).asString();
         d.transportadora_devolucao = carga->field(2).asString();
       }
       auto* w = zorda::ui::create<TF_DevolucaoMercadoriaAssistente>(TApplication::current(), &d);
       F_DevolucaoMercadoriaAssistente = w;
       // Clears the global even when the dialog throws, so it does not keep pointing at a freed
       // form.
       struct Limpa {
         ~Limpa() { F_DevolucaoMercadoriaAssistente = nullptr; }
       } limpa;
       showModalAndFree(w);
     }});

}  // namespace

}  // namespace zorda::sales::returns
