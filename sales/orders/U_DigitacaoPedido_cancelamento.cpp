// The order list's commands on the current order as a whole: moving it to another company,
// cancelling it with a reason (its card transaction voided first), and the deletes other screens use.
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "framework/globallib/BlocoSQL.h"
#include "framework/services/U_Login_Confirmacao.h"
#include "sales/orders/U_Adiciona_Pedido_Romaneio.h"
#include "sales/orders/U_Adiciona_Pedido_Romaneio_Carregamento.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoParametroRelatorio.h"
#include "sales/orders/U_DigitacaoPedidoCancelamento.h"
#include "sales/orders/U_DigitacaoPedidoConsultaSaldo.h"
#include "sales/orders/U_DigitacaoPedidoMover.h"

namespace zorda::sales::orders {

using namespace zorda::framework;
using namespace zorda::ui;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

QString numeroCurto(const zorda::data::Field& f) { return QString::number(f.asFloat(), 'g', 15); }

}  // namespace

void TF_DigitacaoPedido::B_MoverPedidoClick(TComponent*) {
  if (!MainTable->isActive() || MainTable->isEmpty())
    return;
  const zorda::data::Field& romaneio = MainTable->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"));
  if (romaneio.asFloat() > 0) {
    MessageDlg(texto("Atenção! Não é possível mover este pedido pois o mesmo já foi adicionado no Romaneio ") + numeroCurto(romaneio) +
                   texto("! Por favor verifique."),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  if (MainTable->fieldByName(QStringLiteral("CONDICAO_PEDIDO")).asString() == QStringLiteral("CANCELADO")) {
    MessageDlg(texto("Atenção! Não é possível mover este pedido pois o mesmo encontra-se cancelado! Por favor verifique."),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  if (MainTable->fieldByName(QStringLiteral("FECHADO")).asInteger() == 0) {
    MessageDlg(texto("Atenção! Não é possível mover este pedido pois o mesmo encontra-se aberto! Por favor verifique."),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  auto* f = zorda::ui::create<TF_DigitacaoPedidoMover>(this);
  struct Libera {
    TForm* f;
    ~Libera() { f->Free(); }
  } libera{f};
  f->ShowModal();
}

void TF_DigitacaoPedido::B_CancelaClick(TComponent*) {
  if (!MainTable->isActive() || MainTable->isEmpty())
    return;
  if (MessageDlg(QStringLiteral("Deseja cancelar o pedido selecionado ?"), TMsgDlgType::mtConfirmation,
                 {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) != mrYes)
    return;
  const zorda::data::Field& seq = MainTable->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"));
  auto boletim = novaQuery(QStringLiteral("SELECT /*PRG# 0263*/ ID_BOLETIM_OCORRENCIA_DEV FROM ZORDA_VEN.BOLETIM_PEDIDO_REFATURADO"
                                          " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"));
  boletim->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(seq.value());
  boletim->open();
  if (!boletim->isEmpty()) {
    MessageDlg(texto("Não é possivel Cancelar o Pedido ") + numeroCurto(seq) + texto(", ele esta vinculado ao Boletim de Ocorrencia ") +
                   numeroCurto(boletim->field(0)),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  const double pedido = seq.asFloat();
  if (MainTable->fieldByName(QStringLiteral("CONDICAO_PEDIDO")).asString() != QStringLiteral("FATURADO")) {
    Cancela_Pedido(pedido);
  } else {
    auto notas = novaQuery(QStringLiteral("SELECT /*PRG# 0263*/ COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"
                                          " AND NVL(SITUACAO, ' ') <> 'C'"));
    notas->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
    notas->open();
    if (notas->field(0).asInteger() > 0) {
      MessageDlg(texto("É necessário cancelar a(s) nota(s) referente(s) a este pedido! "), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      return;
    }
    if (MessageDlg(QStringLiteral("Confirma o cancelamento do pedido?"), TMsgDlgType::mtConfirmation,
                   {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) != mrYes)
      return;
    Cancela_Pedido(pedido);
  }
  AtualizaListaPedidos();
}

void TF_DigitacaoPedido::Cancela_Pedido(double sequencialPedido) {
  const TRetornoPedido r = verificaPedidoTemRoteirizador(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger(),
                                                         int(sequencialPedido));
  if (r.idRoteirizador > 0 &&
      MessageDlg(texto("O pedido que está tentando cancelar está vinculado ao roteirizador ") + QString::number(r.idRoteirizador) +
                     QStringLiteral(", deseja realmente cancelar o pedido?"),
                 TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) != mrYes)
    return;
  auto* f = zorda::ui::create<TF_DigitacaoPedidoCancelamento>(nullptr);
  struct Libera {
    TForm* f;
    ~Libera() { f->Free(); }
  } libera{f};
  f->SequencialPedido = sequencialPedido;
  f->ShowModal();
}

TF_DigitacaoPedido::TRetornoPedido TF_DigitacaoPedido::verificaPedidoTemRoteirizador(int empresa, int pedido) {
  auto q = novaQuery(QStringLiteral("SELECT /*PRG# 0263*/ ID_RETORNO_ROTEIRIZADOR, ID_RETORNO_ROTEIRIZADOR_PEDIDO"
                                    " FROM ZORDA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"
                                    " AND CODIGO_EMPRESA = :CODIGO_EMPRESA"));
  q->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
  q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
  q->open();
  TRetornoPedido r;
  if (!q->isEmpty()) {
    r.idRoteirizador = q->field(0).asInteger();
    r.idRoteirizadorPedido = q->field(1).asInteger();
  }
  return r;
}

void TF_DigitacaoPedido::excluiPedidoRoteirizador(int empresa, int idRoteirizadorPedido) {
  auto q = novaQuery(QStringLiteral("BEGIN DELETE /*PRG# 0263*/ FROM ZORDA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO"
                                    " WHERE ID_RETORNO_ROTEIRIZADOR_PEDIDO = :ID AND CODIGO_EMPRESA = :CODIGO_EMPRESA; COMMIT; END;"));
  q->paramByName(QStringLiteral("ID")).setValue(idRoteirizadorPedido);
  q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
  q->execSql();
}

void TF_DigitacaoPedido::excluiPedido(int empresa, int pedido) {
  // One transaction: an order is never left without its items or with half its rows.
  auto q = novaQuery(QStringLiteral("BEGIN\n"
                                    " DELETE /*PRG# 0263*/ FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;\n"
                                    " DELETE FROM ZORDA_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;\n"
                                    " DELETE FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND CODIGO_EMPRESA = :CODIGO_EMPRESA;\n"
                                    " COMMIT;\n"
                                    "EXCEPTION WHEN OTHERS THEN ROLLBACK; RAISE;\n"
                                    "END;"));
  q->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
  q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
  q->execSql();
}

void TF_DigitacaoPedido::excluiIntegracao(int, int pedido) {
  auto q = novaQuery(QStringLiteral("BEGIN DELETE /*PRG# 0263*/ FROM ZORDA_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;"
                                    " COMMIT; END;"));
  q->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
  q->execSql();
}

void TF_DigitacaoPedido::AtualizaListaPedidos() {
  const QVariant atual = MainTable->isActive() && !MainTable->isEmpty()
                             ? MainTable->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value()
                             : QVariant();
  MainTable->close();
  MainTable->open();
  if (atual.isValid())
    MainTable->locate(QStringLiteral("SEQUENCIAL_PEDIDO"), atual);
}

void TF_DigitacaoPedido::B_CarregamentoClick(TComponent*) {
  if (!B_Carregamento->isEnabled())
    return;
  const QVariant permite = RetornaValor(QStringLiteral("ZORDA_RH.FUNCIONARIO"), QStringLiteral("PERMITE_GERAR_ROM_TELA_PEDIDO"),
                                        QStringLiteral("USERNAME"), QString(), RetornaUsuario());
  if (permite.toInt() != 1) {
    MessageDlg(texto("Atenção! Usuário sem permissão para gerar romaneio! Verifique!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  LimpaClausulaIn(2);
  bool entregues = false;
  if (MainTable->isActive() && !MainTable->isEmpty()) {
    MainTable->disableControls();
    try {
      for (int r = 0; r < view_Pedido->rowCount(); ++r) {
        const QVariant p = view_Pedido->rowValue(r, QStringLiteral("SEQUENCIAL_PEDIDO"));
        if (p.isValid() && !p.isNull() && !p.toString().isEmpty()) {
          InsereClausulaIn(2, p.toDouble());
          entregues = true;
        }
      }
    } catch (...) {
      MainTable->first();
      MainTable->enableControls();
      throw;
    }
    MainTable->first();
    MainTable->enableControls();
  }
  const bool carregamento = !Q_Parametros.isEmpty() && Q_Parametros.fieldByName(QStringLiteral("UTILIZA_ORDEM_CARREGAMENTO")).asInteger() != 0;
  TF_AdicionaPedidoRomaneio* tela = carregamento ? zorda::ui::create<TF_AdicionaPedidoRomaneioCarregamento>(TApplication::current())
                                                 : zorda::ui::create<TF_AdicionaPedidoRomaneio>(TApplication::current());
  struct Libera {
    TForm* f;
    ~Libera() { f->Free(); }
  } libera{tela};
  tela->vFiltro_digitacao_pedido = vFiltro_digitacao_pedido;
  if (entregues) {
    const QString filtro = QStringLiteral(" AND EXISTS (SELECT 1 FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = P.SEQUENCIAL_PEDIDO) ");
    SubstituiSQL(tela->Q_PedidosRegiao, QStringLiteral("/*FILTRO_PEDIDOS*/"), filtro);
    SubstituiSQL(tela->Q_PedidosEquipe, QStringLiteral("/*FILTRO_PEDIDOS*/"), filtro);
  }
  tela->ShowModal();
  ChamadaTelaDetalhe = true;
  try {
    B_LocalizaClick(this);
  } catch (...) {
    ChamadaTelaDetalhe = false;
    throw;
  }
  ChamadaTelaDetalhe = false;
}

bool TF_DigitacaoPedido::ValidaTipoFretePedidoRomaneio(double pSequencialRomaneio) {
  if (Q_Parametros.isEmpty() || Q_Parametros.fieldByName(QStringLiteral("VALIDAR_TIPO_FRETE_ROMANEIO")).asInteger() == 0)
    return true;
  auto q = novaQuery(QStringLiteral(" select p.codigo_modalidade_frete        ,count(*) over() Registros from zorda_ven.pedido p"
                                    " where p.sequencial_romaneio = :romaneio group by p.codigo_modalidade_frete"));
  q->paramByName(QStringLiteral("romaneio")).setValue(pSequencialRomaneio);
  q->open();
  if (q->isEmpty() || q->fieldByName(QStringLiteral("REGISTROS")).asInteger() == 1)
    return true;
  MessageBox(texto("Atenção!") + QLatin1Char('\n') +
                 texto("Não podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete diferentes. Verifique!"),
             texto("Atenção"), MB_ICONWARNING | MB_OK);
  return false;
}

bool TF_DigitacaoPedido::validaClienteInadimplenteRomaneio(double codigoEmpresa, double codigoCliente) {
  auto q = novaQuery(QStringLiteral(
      "SELECT /*PRG# 0263*/ * FROM (SELECT T.CODIGO_CLIENTE, C.RAZAO_SOCIAL, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR"
      " FROM ZORDA_FIN.TITULO_RECEBER T, ZORDA_FIN.CLIENTE C, ZORDA_FIN.ESPECIE_COBRANCA E, ZORDA_VEN.PARAMETROS PAR"
      " WHERE C.CODIGO_CLIENTE = T.CODIGO_CLIENTE AND E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA AND E.TIPO IN ('CO', 'CA')"
      " AND T.CODIGO_CLIENTE = :CODIGO_CLIENTE AND T.CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA AND T.DATA_BAIXA IS NULL"
      " AND T.DATA_VENCIMENTO < TRUNC(SYSDATE) AND PAR.CODIGO_EMPRESA = :CODIGO_EMPRESA AND PAR.VALIDA_CLIENTE_DEV_ROMANEIO = 1"
      // Post-dated cheques the bank returned and that are still unsettled.
      " UNION ALL SELECT CH.CODIGO_CLIENTE, C.RAZAO_SOCIAL, CH.NUMERO_CHEQUE, CH.DATA_VENCIMENTO, CH.VALOR"
      " FROM ZORDA_FIN.CHEQUE_PRE CH, ZORDA_FIN.CLIENTE C, ZORDA_VEN.PARAMETROS PAR"
      " WHERE C.CODIGO_CLIENTE = CH.CODIGO_CLIENTE AND CH.CODIGO_CLIENTE = :CODIGO_CLIENTE AND CH.CODIGO_EMPRESA = :CODIGO_EMPRESA"
      " AND CH.DATA_BAIXA IS NULL AND EXISTS (SELECT 1 FROM ZORDA_FIN.MOVIMENTO_CHEQUE_PRE M, ZORDA_FIN.MOTIVO_DEVOLUCAO MD"
      " WHERE M.ID_CHEQUE_PRE = CH.ID_CHEQUE_PRE AND M.TIPO = 2 AND MD.ID_MOTIVO_DEVOLUCAO = M.ID_MOTIVO_DEVOLUCAO)"
      " AND PAR.CODIGO_EMPRESA = :CODIGO_EMPRESA AND PAR.VALIDA_CLIENTE_DEV_ROMANEIO = 1)"
      " ORDER BY DATA_VENCIMENTO"));
  q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(codigoEmpresa);
  q->paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(codigoCliente);
  q->open();
  if (q->isEmpty()) {
    usuarioInclusaoRomaneio = RetornaUsuario();
    dataInclusaoRomaneio = RetornaDataServidor();
    return true;
  }
  const QString textoAviso = QStringLiteral("O cliente \"") + q->field(0).asString() + QStringLiteral(" - ") + q->field(1).asString() +
                             texto("\" possui título vencido desde ") + q->field(3).asDateTime().date().toString(QStringLiteral("dd/MM/yyyy")) +
                             texto(". Confirma a inclusão deste pedido no Romaneio?");
  if (MessageBox(textoAviso, QStringLiteral(".:Aviso:."), MB_ICONQUESTION | MB_YESNO) != IDYES)
    return false;
  auto* login = zorda::ui::create<zorda::framework::services::TF_Login_Confirmacao>(this);
  struct Libera {
    TForm* f;
    ~Libera() { f->Free(); }
  } libera{login};
  login->ShowModal();
  if (!login->conectou)
    return false;
  if (login->permiteClienteDevRomaneio()) {
    usuarioInclusaoRomaneio = login->Usuario->text().toUpper();
    dataInclusaoRomaneio = RetornaDataServidor();
    return true;
  }
  MessageBox(texto("O usuário informado não possue permissão para incluir Cliente Inadimplente na Montagem de Romaneio!"),
             QStringLiteral(".:Aviso:."), MB_ICONERROR | MB_OK);
  return false;
}

int TF_DigitacaoPedido::QuantidadePedidosSelecionados() const {
  int n = 0;
  for (int r = 0; r < view_Pedido->rowCount(); ++r)
    if (view_Pedido->rowValue(r, QStringLiteral("SELECIONA")).toInt() == 1)
      ++n;
  return n;
}

void TF_DigitacaoPedido::B_PrintClick(TComponent*) {
  if (!MainTable->isActive() || MainTable->isEmpty())
    return;
  MainTable->disableControls();
  struct Restaura {
    zorda::data::DataSet* ds;
    ~Restaura() { ds->enableControls(); }
  } restaura{MainTable};
  LimpaClausulaIn(2);
  expandeItens(false);
  auto* f = zorda::ui::create<TF_DigitacaoPedidoParametroRelatorio>(TApplication::current());
  struct Libera {
    TForm* f;
    ~Libera() { f->Free(); }
  } libera{f};
  if (QuantidadePedidosSelecionados() > 0) {
    for (int r = 0; r < view_Pedido->rowCount(); ++r)
      if (view_Pedido->rowValue(r, QStringLiteral("SELECIONA")).toInt() == 1)
        InsereClausulaIn(2, view_Pedido->rowValue(r, QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble());
  } else {
    InsereClausulaIn(2, MainTable->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat());
  }
  SubstituiSQL(f->Q_Pedidos, QStringLiteral("/*FILTRO*/"),
               QStringLiteral(" AND EXISTS (SELECT 1 FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = PEDIDO.SEQUENCIAL_PEDIDO) "));
  f->ShowModal();
}

void TF_DigitacaoPedido::B_Pesquisa_PrincipalClick(TComponent*) {
  auto* f = zorda::ui::create<TF_DigitacaoPedidoConsultaSaldo>(this);
  struct Libera {
    TForm* f;
    ~Libera() { f->Free(); }
  } libera{f};
  f->ShowModal();
}

}  // namespace zorda::sales::orders
