// The load editor's freight: the "Frete" tab in freight mode, the buttons by modality and the user's
// right, calculating the automatic freight through ZORDA_VEN.PKG_ROMANEIO, closing and reopening it,
// and the container's freight question.
#include "billing/U_Faturamento_Detalhe_Romaneio.h"

#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QLocale>

namespace zorda::billing {

using zorda::data::DataSetState;
using zorda::framework::novaQuery;
using zorda::framework::RetornaDataServidor;
using zorda::framework::RetornaUsuario;

namespace {

[[noreturn]] void recusa(const QString& mensagem, TMsgDlgType tipo) {
  MessageDlg(mensagem, tipo, TMsgDlgBtn::mbOK);
  Abort();
}

// The destination price of the load's sector in the carrier's calculation for the company.
const char* const kPrecoDestino = R"(SELECT PI.TIPO_VALOR, PI.VALOR
  FROM ZORDA_VEN.TRANSPORTADORA_FRETE_VENDA TF, ZORDA_VEN.CALCULO_FRETE CF, ZORDA_VEN.PRECO_FRETE_DESTINO_ITEM PI
 WHERE TF.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA
   AND TF.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND CF.ID_CALCULO_FRETE = TF.ID_CALCULO_FRETE
   AND PI.ID_CALCULO_FRETE = CF.ID_CALCULO_FRETE
   AND PI.ID_SETOR_ENTREGA = :ID_SETOR_ENTREGA
 ORDER BY PI.ID_PRECO_FRETE_DESTINO_ITEM)";

QString valorFrete(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 4); }

}  // namespace

void TF_Faturamento_Detalhe_Romaneio::buildFrete() {
  b_AlterarFrete = new TSpeedButton(this, ToolBar1, QStringLiteral("b_AlterarFrete"), QStringLiteral("Alterar Frete"));
  ToolBar1->addControl(b_AlterarFrete, 5);
  auto* g = new QGridLayout(TBS_frete);
  LbValorFrete = new TLabel(this, TBS_frete, QStringLiteral("LbValorFrete"), QStringLiteral("Valor Frete"));
  edtValorFrete = new TDBEdit(this, TBS_frete, QStringLiteral("edtValorFrete"));
  if (F_Faturamento)
    edtValorFrete->setDataSource(&F_Faturamento->DS_Romaneio);
  edtValorFrete->setDataField(QStringLiteral("VALOR_FRETE_TABELA"));
  g->addWidget(LbValorFrete, 0, 0);
  g->addWidget(edtValorFrete, 1, 0);
  g->setRowStretch(2, 1);
  Q_Funcionario.sql().setText(QStringLiteral("SELECT NVL(permite_fechamento_frete_venda, 0) permite_fechamento_frete_venda"
                                             "  FROM ZORDA_RH.FUNCIONARIO WHERE TRIM(username) = TRIM(:usuario)"));
  edtValorFrete->OnExit = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::edtValorFreteExit);
  b_CalcularFrete->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::b_CalcularFreteClick);
  b_FecharFrete->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::b_FecharFreteClick);
  // Altering the freight needs the freight-value dialog, not built yet: the button stays hidden.
  b_AlterarFrete->setVisible(false);
}

bool TF_Faturamento_Detalhe_Romaneio::freteAutomatico() const {
  return Q_Parametros.isActive() && !Q_Parametros.isEmpty() &&
         Q_Parametros.fieldByName(QStringLiteral("calcula_frete_automatico")).asFloat() == 1;
}
bool TF_Faturamento_Detalhe_Romaneio::fechaFrete() const {
  return Q_Funcionario.isActive() && !Q_Funcionario.isEmpty() && Q_Funcionario.field(0).asFloat() == 1;
}
bool TF_Faturamento_Detalhe_Romaneio::freteFechado() const { return !campo("DATA_FECHAMENTO_FRETE").isNull(); }

void TF_Faturamento_Detalhe_Romaneio::gravaEEdita() {
  Grava();
  romaneio().edit();
}

// Freight mode on show: the tab, the user's right and the buttons.
void TF_Faturamento_Detalhe_Romaneio::mostraFrete() {
  Q_Funcionario.close();
  Q_Funcionario.paramByName(QStringLiteral("usuario")).setAsString(RetornaUsuario());
  Q_Funcionario.open();
  const bool automatico = freteAutomatico();
  pgc_dados_gerais->setPageVisible(TBS_frete, true);
  b_CalcularFrete->setVisible(automatico);
  b_FecharFrete->setVisible(true);
  HabilitaBotoesFrete();
}

void TF_Faturamento_Detalhe_Romaneio::HabilitaBotoesFrete() {
  const bool previsto = Q_Parametros.isActive() && !Q_Parametros.isEmpty() &&
                        Q_Parametros.fieldByName(QStringLiteral("validar_frete_prev_realizado")).asFloat() == 0;
  const int modalidade = int(numero("CODIGO_MODALIDADE_FRETE"));
  if (freteAutomatico()) {
    auto estado = [this](bool calcular, bool fechar, bool alterar, bool aba, bool painel) {
      b_CalcularFrete->setEnabled(calcular);
      b_FecharFrete->setEnabled(fechar);
      b_AlterarFrete->setEnabled(alterar);
      TBS_frete->setEnabled(aba);
      Panel1->setEnabled(painel);
    };
    if (modalidade != 0) {
      b_FecharFrete->setText(QStringLiteral("Fechar Frete"));
      estado(false, false, false, false, true);
    } else if (fechaFrete()) {
      if (!freteFechado()) {
        b_FecharFrete->setText(QStringLiteral("Fechar Frete"));
        estado(true, true, true, true, true);
      } else {
        b_FecharFrete->setText(QStringLiteral("Reabrir Frete"));
        estado(false, true, false, false, false);
      }
      if (previsto)
        b_FecharFrete->setVisible(true);
    } else {
      b_FecharFrete->setText(QStringLiteral("Fechar Frete"));
      estado(false, false, false, false, false);
    }
  } else if (modalidade == 0) {
    if (fechaFrete()) {
      b_FecharFrete->setText(freteFechado() ? QStringLiteral("Reabrir Frete") : QStringLiteral("Fechar Frete"));
      b_FecharFrete->setEnabled(true);
      if (previsto)
        b_FecharFrete->setVisible(true);
    } else {
      b_FecharFrete->setText(QStringLiteral("Fechar Frete"));
      b_FecharFrete->setEnabled(false);
    }
  }
}

void TF_Faturamento_Detalhe_Romaneio::validarFreteContainer(bool recalcularTotal) {
  auto q = novaQuery(QStringLiteral("SELECT NVL(MAX(C.VALOR_FRETE), 0), COUNT(DISTINCT C.ID_CONTAINER)"
                                    "  FROM ZORDA_VEN.CONTAINER C, ZORDA_VEN.PEDIDO P"
                                    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"));
  q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(numero("SEQUENCIAL_ROMANEIO"));
  q->open();
  const double container = q->field(0).asFloat();
  if (q->field(1).asFloat() < 1 || container == numero("VALOR_FRETE"))
    return;
  const QString texto = QStringLiteral("O Valor do Frete informado no Container(") + valorFrete(container) +
                        QStringLiteral(") está diferente do valor informado no Fechamento dessa tela(") +
                        valorFrete(numero("VALOR_FRETE")) + QStringLiteral(").") + QLatin1Char('\r') +
                        QStringLiteral("Deseja usar o valor informado no Container?");
  if (MessageBox(texto, QStringLiteral(".:: Atenção ::."), MB_YESNO | MB_ICONWARNING) != IDYES)
    return;
  if (romaneio().state() == DataSetState::Browse)
    romaneio().edit();
  campo("VALOR_FRETE").setValue(container);
  Q_UNUSED(recalcularTotal);  // every caller passes False; the manual per-order totals come with their grid
}

void TF_Faturamento_Detalhe_Romaneio::b_CalcularFreteClick(TComponent*) {
  if (MessageDlg(QStringLiteral("Deseja calcular o frete ?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  if (romaneio().state() == DataSetState::Edit)
    gravaEEdita();
  auto preco = novaQuery(QString::fromUtf8(kPrecoDestino));
  preco->paramByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).setAsFloat(numero("SEQUENCIAL_TRANSPORTADORA"));
  preco->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(numero("CODIGO_EMPRESA"));
  preco->paramByName(QStringLiteral("ID_SETOR_ENTREGA")).setAsFloat(numero("ID_SETOR_ENTREGA"));
  preco->open();
  if (!preco->isEmpty() && preco->field(0).asString() == QLatin1String("K"))
    recusa(QStringLiteral("ATENÇÃO: Tabela Preço Frete configurada como \"Faixa Kg\". O Frete poderá ser calculado somente no"
                          " programa de Fechamento Frete Venda."),
           TMsgDlgType::mtError);
  if (freteFechado())
    recusa(QStringLiteral("ATENÇÃO: Este romaneio já foi fechado e não poderá ser recalculado. Para realizar esta operação deverá"
                          " ser desfeito o fechamento do mesmo !"),
           TMsgDlgType::mtError);
  if (numero("VALOR_FRETE_TABELA") == 0)
    recusa(QStringLiteral("ATENÇÃO: Para calcular o frete é necessário informar o ") + LbValorFrete->text() +
               QStringLiteral(", existente no quadro \"Fretes\" !"),
           TMsgDlgType::mtError);
  validarFreteContainer(false);
  auto calcula = novaQuery(QStringLiteral("BEGIN ZORDA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_AUTOMATICO(:SEQUENCIAL_ROMANEIO); END;"));
  calcula->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(numero("SEQUENCIAL_ROMANEIO"));
  calcula->execSql();
  MessageDlg(QStringLiteral("Frete Calculado !"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
}

void TF_Faturamento_Detalhe_Romaneio::b_FecharFreteClick(TComponent*) {
  if (numero("SEQUENCIAL_TRANSPORTADORA") == 0)
    recusa(QStringLiteral("Atenção! É necessário informar a Transportadora. Por favor verifique."), TMsgDlgType::mtWarning);
  if (numero("CODIGO_VEICULO") == 0)
    recusa(QStringLiteral("Atenção! É necessário informar o Veículo. Por favor verifique."), TMsgDlgType::mtWarning);
  const bool fechado = freteFechado();
  const QString pergunta = fechado ? QStringLiteral("Deseja desfazer o fechamento do cálculo do frete ?")
                                   : QStringLiteral("Deseja fechar o cálculo do frete ?");
  if (MessageDlg(pergunta, TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  if (romaneio().state() != DataSetState::Edit)
    return;
  if (fechado) {
    campo("DATA_FECHAMENTO_FRETE").clear();
    campo("USUARIO_FECHAMENTO_FRETE").clear();
  } else {
    campo("DATA_FECHAMENTO_FRETE").setValue(RetornaDataServidor());
    campo("USUARIO_FECHAMENTO_FRETE").setValue(RetornaUsuario());
  }
  gravaEEdita();
  HabilitaBotoesFrete();
}

// The freight rate's exit (also after a new vehicle): with manual freight the load's total follows
// the rate through ZORDA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_MANUAL.
void TF_Faturamento_Detalhe_Romaneio::edtValorFreteExit(TComponent*) {
  faturamento().grava_romaneio = false;
  if (!freteAutomatico()) {
    if (numero("CODIGO_VEICULO") == 0)
      recusa(QStringLiteral("ATENÇÃO! É necessário informar o veículo."), TMsgDlgType::mtWarning);
    validarFreteContainer(false);
    AtualizaFretePedidos();
  }
}

void TF_Faturamento_Detalhe_Romaneio::AtualizaFretePedidos() {
  if (freteAutomatico())
    return;  // the automatic per-order grid is not built yet
  auto zera = [this] {
    if (romaneio().state() == DataSetState::Browse)
      romaneio().edit();
    campo("VALOR_FRETE").setValue(0);
  };
  if (campo("VALOR_FRETE_TABELA").isNull()) {
    // The band-per-km table type (TIPO_CALCULO_TABELA_FRETE 1) comes with the freight tables.
    zera();
    return;
  }
  if (numero("VALOR_FRETE_TABELA") <= 0 || numero("CODIGO_VEICULO") == 0) {
    zera();
    return;
  }
  if (romaneio().state() == DataSetState::Edit)
    gravaEEdita();
  auto calcula = novaQuery(QStringLiteral("BEGIN ZORDA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_MANUAL(:SEQUENCIAL_ROMANEIO); END;"));
  calcula->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(numero("SEQUENCIAL_ROMANEIO"));
  calcula->execSql();
}

}  // namespace zorda::billing
