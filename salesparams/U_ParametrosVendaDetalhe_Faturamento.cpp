// "Faturamento" tab: the billing switches grid (DBVerticalGrid_Faturamento) with its dependent rows,
// the exit-hour rule and the three lookup rows, above the tab's sub-pages.

#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"
#include "salesparams/C_PesquisaGlobalXE.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ParametrosVendaDetalhe_sql.h"
#include "salesparams/U_ZORDA7.h"

#include <QDate>
#include <QVBoxLayout>

namespace zorda::salesparams {

using zorda::data::DataSetState;
using zorda::data::DataSource;
using zorda::data::Field;
using Ed = TVerticalGridEditor;

namespace {

const QString kGrade = QStringLiteral("DBVerticalGrid_Faturamento");

void aviso(const QString& texto) { MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK); }

// A whole number read from a value; a text that is not one counts as 0.
int inteiro(const QVariant& v) {
  bool ok = false;
  const double d = v.toString().trimmed().toDouble(&ok);
  return ok ? int(d) : 0;
}

}  // namespace

int TF_ParametrosVendaDetalhe::valorFaturamento(const char* coluna) const {
  const Field* f = linha().findField(QLatin1String(coluna));
  return f && !f->isNull() ? inteiro(f->value()) : 0;
}

void TF_ParametrosVendaDetalhe::montaAbaFaturamento(DataSource* ds) {
  auto* layout = new QVBoxLayout(TabSheet5);
  DBVerticalGrid_Faturamento = new TcxDBVerticalGrid(this, TabSheet5, kGrade);
  DBVerticalGrid_Faturamento->OptionsDataEditing = true;
  layout->addWidget(DBVerticalGrid_Faturamento, 3);
  PageControl4 = new TPageControl(this, TabSheet5, QStringLiteral("PageControl4"));
  layout->addWidget(PageControl4, 2);

  zorda::data::Connection* conexao = Global_Library ? &Global_Library->DBXConnection : nullptr;
  Qr_TipoCarga.name = QStringLiteral("Qr_TipoCarga");
  Qr_TipoCarga.setConnection(conexao);
  Qr_TipoCarga.sql().setText(sql::kTipoCarga);
  Qr_ProdutoPredominante.name = QStringLiteral("Qr_ProdutoPredominante");
  Qr_ProdutoPredominante.setConnection(conexao);
  Qr_ProdutoPredominante.sql().setText(sql::kProdutoPredominante);

  using Handler = void (TF_ParametrosVendaDetalhe::*)(TComponent*);
  using Validate = void (TF_ParametrosVendaDetalhe::*)(TComponent*, QVariant&);
  std::vector<TVerticalGridRow> linhas;
  auto categoria = [&](const char* nome, const char* titulo) {
    TVerticalGridRow r;
    r.IsCategory = true;
    r.Name = QLatin1String(nome);
    r.Caption = QString::fromUtf8(titulo);
    linhas.push_back(r);
  };
  auto linhaDe = [&](const char* coluna, Ed ed, const char* titulo) -> TVerticalGridRow& {
    TVerticalGridRow r;
    r.FieldName = QLatin1String(coluna);
    r.Name = kGrade + QLatin1String(coluna);
    r.Caption = QString::fromUtf8(titulo);
    r.Editor = ed;
    r.HeaderStyle = QStringLiteral("cxStyle34");
    r.ContentStyle = QStringLiteral("cxStyle2");
    linhas.push_back(r);
    return linhas.back();
  };
  auto radio = [&](const char* coluna, const char* titulo, std::initializer_list<std::pair<const char*, const char*>> itens) -> TVerticalGridRow& {
    TVerticalGridRow& r = linhaDe(coluna, Ed::Radio, titulo);
    for (const auto& [valor, legenda] : itens) {
      r.Values << QString::fromUtf8(valor);
      r.Items << QString::fromUtf8(legenda);
    }
    return r;
  };
  auto chave = [&](const char* coluna, const char* titulo) -> TVerticalGridRow& { return linhaDe(coluna, Ed::Toggle, titulo); };
  auto ao = [this](Handler h) { return [this, h](TcxDBVerticalGrid* g) { dispatchEvent(g, [&] { (this->*h)(g); }); }; };
  auto valida = [this](Validate h) { return [this, h](TcxDBVerticalGrid* g, QVariant& v) { (this->*h)(g, v); }; };
  auto cinza = [](TVerticalGridRow& r) {
    r.Editing = false;
    r.ReadOnly = true;
    r.HeaderStyle = r.ContentStyle = QStringLiteral("cxStyle3");
  };

  categoria("DBVerticalGrid_FaturamentoCategoryRow1", "Parâmetros Faturamento");
  radio("DISTRIBUICAO_ZUDOZIRA", "Distribuição de Zudozira", {{"A", "Antes da Expedição"}, {"D", "Depois da Expedição"}, {"M", "Manual"}});
  radio("DEVOLUCAO_MERCADORIA", "Devolução Mercadoria", {{"P", "Pedido"}, {"N", "Nota Saída"}});
  // "Entrada" and "Ambas" both store "3": the outgoing layouts print their mark for 1 or 3.
  radio("IMPRIME_TIPO_NOTA", "ImprimeTipo Nota", {{"0", "Branco"}, {"1", "Saída"}, {"3", "Entrada"}, {"3", "Ambas"}});
  chave("VENCIMENTO_TITULO_DATA_ENTREGA", "Calcular Vencimento Titulo pela Data Entrega do Pedido Venda");
  chave("IMPORTA_PESOS_PEDIDO", "Importa Pesos do Pedido no Fechamento de Romaneios sem Leitor");
  chave("UTILIZA_PAUTA_TRANSFERENCIA", "Faturar Pedido de Categ.  dos Tipos Transf. e  Outras Operações pela Pauta Fiscal");
  chave("ATUALIZA_CUSTO_PEDIDO_FATURADO", "Atualizar Custo do Pedido à partir do Custo Médio");
  chave("ATUALIZA_TOTAIS_NOTA_FISCAL", "Atualiza os Totais na Nota Fiscal de Saída");
  chave("TRAVAR_FAT_VALOR_DIVERGENTE", "Travar Faturamento com Valores Divergentes");
  chave("IMP_RASTREAB_COMPROV_ENTREGA", "Imprimir Inf. Rastreabilidade no Comprovante de Entrega");
  chave("IMPRIME_CANHOTO_PENDENTE_FAT", "Imprimir Relação de Canhotos Pendentes por Cliente").OnEditValueChanged =
      ao(&TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoDBEditorIMPRIME_CANHOTO_PENDENTE_FATEditPropertiesEditValueChanged);
  {
    TVerticalGridRow& r = linhaDe("CANHOTO_PENDENTE_DIAS", Ed::Spin, "Com quantos dias ");
    r.MinValue = 0;
    r.Level = 1;
    r.OnEditValueChanged = ao(&TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoCANHOTO_PENDENTE_DIASEditPropertiesEditValueChanged);
    cinza(r);
  }
  chave("ATIVAR_CONTROLE_DT_FATURAMENTO", "Ativar Controle Data Faturamento e validar Notas").OnEditValueChanged =
      ao(&TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoDBEditorATIVAR_CONTROLE_DT_FATURAMENTEditPropertiesEditValueChanged);
  {
    TVerticalGridRow& r = linhaDe("DATA_INICIO_CONTROLE_FAT", Ed::Date, "A partir da data");
    r.Level = 1;
    r.OnEditValueChanged = ao(&TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoDBEditorDATA_INICIO_CONTROLE_FATEditPropertiesEditValueChanged);
    cinza(r);
  }
  chave("EXIBIR_PEDIDO_NOTA_AVULSA", "Informar Pedido na Nota Avulsa");
  chave("IMPRIME_IPI_NOTA", "Imprime IPI Nota");
  chave("UTILIZA_FATURAMENTO_COTA", "Utiliza Faturamento por Cota").OnEditValueChanged =
      ao(&TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoUTILIZA_FATURAMENTO_COTAEditPropertiesEditValueChanged);
  {
    TVerticalGridRow& r = chave("NAO_UTILIZA_CONTA_ESPECPADRAO", "NÃO utilizar cota para Espécie Cobrança preferencial do cliente");
    r.Level = 1;
    cinza(r);
  }
  chave("COTA_FATURAMENTO_ATE", "Limitar Cota de Faturamento até").OnEditValueChanged =
      ao(&TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoCOTA_FATURAMENTO_ATEEditPropertiesEditValueChanged);
  {
    TVerticalGridRow& r = linhaDe("COTA_QUANTIDADE_DIAS", Ed::Spin, "A partir de quantos dias:  ");
    r.MinValue = 0;
    r.Level = 1;
    cinza(r);
  }
  chave("UTILIZA_PESO_BRUTO", "Imprime Peso Bruto");
  chave("INF_NUMERO_LOTE_PRODUTO", "Informar Número do Lote de Produto").Hint = QStringLiteral(
      "Habilita na tela de Fechamento do Romaneio o campo para informar o número do lote do produto para que seja impresso na Nota Fiscal");
  chave("IMPRIME_RECIBO_PGTO_ENTREGA", "Imprime Recibo de Pgto no Comprovante de Entrega");
  chave("UTILIZA_SELO_FISCAL", "Utiliza Selo Fiscal");
  chave("PESQUISA_AUTOMATICA_ROMANEIO", "Pesquisa automática de Romaneio no Faturamento");
  struct Pesquisa {
    const char* coluna;
    const char* titulo;
    Handler clique, muda;
    Validate validacao;
  };
  for (const Pesquisa& p :
       {Pesquisa{"DESCRICAO_TERMO_COMPROMISSO", "Termo Compromisso",
                 &TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoDESCRICAO_TERMO_COMPROMISSOEditPropertiesButtonClick,
                 &TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoDESCRICAO_TERMO_COMPROMISSOEditPropertiesChange,
                 &TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoDESCRICAO_TERMO_COMPROMISSOEditPropertiesValidate},
        Pesquisa{"CODIGO_ESPECIE_MEIA_NOTA", "Espécie Titulo",
                 &TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoCODIGO_ESPECIE_MEIA_NOTAEditPropertiesButtonClick,
                 &TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoCODIGO_ESPECIE_MEIA_NOTAEditPropertiesChange,
                 &TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoCODIGO_ESPECIE_MEIA_NOTAEditPropertiesValidate},
        Pesquisa{"DESCRICAO_ESPECIE_COBRANCA", "Espécie Cobrança",
                 &TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoDESCRICAO_ESPECIE_COBRANCAEditPropertiesButtonClick,
                 &TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoDESCRICAO_ESPECIE_COBRANCAEditPropertiesChange,
                 &TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoDESCRICAO_ESPECIE_COBRANCAEditPropertiesValidate}}) {
    TVerticalGridRow& r = linhaDe(p.coluna, Ed::ButtonEdit, p.titulo);
    r.ClickKey = 114;
    r.OnButtonClick = ao(p.clique);
    r.OnChange = ao(p.muda);
    r.OnValidate = valida(p.validacao);
  }
  {
    TVerticalGridRow& r = linhaDe("VALOR_PAUTA_FIS", Ed::Currency, "Valor Pauta FIS");
    r.DisplayFormat = QStringLiteral("0.00; ,0.00");
    r.MinValue = 0;
  }
  radio("DATA_EMISSAO_IMPOSTOS", "Data Emissão dos Títulos a Pagar de Impostos por data de",
        {{"F", "Faturamento do Romaneio"}, {"N", "Emissão da Nota"}});
  linhaDe("HORA_INICIO_FATURAMENTO", Ed::Time, "Hora Início Faturamento");
  linhaDe("CASA_DECIMAL_PESO_NFE", Ed::DropDown, "Casas Decimais Peso na Nota").Items = {"0", "1", "2", "3"};
  linhaDe("CASA_DECIMAL_QUANTIDADE_NFE", Ed::DropDown, "Casas Decimais Quantidade da Nota").Items = {"0", "1", "2", "3", "4", "5"};
  {
    TVerticalGridRow& r =
        radio("HORA_SAIDA_FATURAMENTO", "Hora de Saída Romaneio", {{"0", "Gerar automaticamente"}, {"1", "SEMPRE Informar manualmente"}});
    r.Name = kGrade + QStringLiteral("DBEditorHORA_SAIDA_FATURAMENTO");
    r.OnEditValueChanged = ao(&TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoDBEditorHORA_SAIDA_FATURAMENTOEditPropertiesEditValueChanged);
  }

  categoria("DBVerticalGrid_FaturamentoCategoryRow2", "Produto Predominante");
  {
    TVerticalGridRow& r = linhaDe("TIPO_CARGA", Ed::Lookup, "Tipo da Carga");
    r.ListSource = &DS_TipoCarga;
    r.KeyField = QStringLiteral("Código");
    r.ListFields = {QStringLiteral("Descrição"), QStringLiteral("Código")};
  }
  {
    TVerticalGridRow& r = linhaDe("SEQ_PRODUTO_PREDOMINANTE", Ed::Lookup, "Produto Predominante");
    r.ListSource = &DS_ProdutoPredominante;
    r.KeyField = QStringLiteral("SEQUENCIAL_PRODUTO");
    r.ListFields = {QStringLiteral("Descrição"), QStringLiteral("Código")};
  }
  chave("PREENCHER_CEP_AUTOMATICAMENTE", "Preencher CEP Inicial e Final automaticamente").PostOnExit = true;

  categoria("DBVerticalGrid_FaturamentoCategoryRow3", "Fechamento Pedidos Expedição Manual");
  chave("CONSISTE_EXPED_PESO_LIQUIDO", "Ativar Consistência Peso Líquido x Quantidade e Peso Expedido");

  DBVerticalGrid_Faturamento->setRows(std::move(linhas));
  if (ds)
    DBVerticalGrid_Faturamento->setDataSource(ds);
  montaSubAbasFaturamento(ds);
}

// ---------------------------------------------------------------- dependent rows

void TF_ParametrosVendaDetalhe::EstiloLinhaFaturamento(const QString& coluna, bool editavel) {
  DBVerticalGrid_Faturamento->setRowEditing(coluna, editavel);
  DBVerticalGrid_Faturamento->setRowReadOnly(coluna, !editavel);
  if (editavel)
    DBVerticalGrid_Faturamento->setRowStyles(coluna, QStringLiteral("cxStyle34"), QStringLiteral("cxStyle2"));
  else
    DBVerticalGrid_Faturamento->setRowStyles(coluna, QStringLiteral("cxStyle3"), QStringLiteral("cxStyle3"));
}

void TF_ParametrosVendaDetalhe::HabilitaCotaFaturamentoDias(bool status) {
  EstiloLinhaFaturamento(QStringLiteral("COTA_QUANTIDADE_DIAS"), status);
  if (!status && linhaEmEdicao())
    linha().fieldByName(QStringLiteral("COTA_QUANTIDADE_DIAS")).clear();
}

void TF_ParametrosVendaDetalhe::habilitaQuantidadeDiasPendentes(bool status) {
  EstiloLinhaFaturamento(QStringLiteral("CANHOTO_PENDENTE_DIAS"), status);
  if (!status && linhaEmEdicao())
    linha().fieldByName(QStringLiteral("CANHOTO_PENDENTE_DIAS")).clear();
}

void TF_ParametrosVendaDetalhe::HabilitaCotaEspeciePreferencial() {
  EstiloLinhaFaturamento(QStringLiteral("NAO_UTILIZA_CONTA_ESPECPADRAO"), valorFaturamento("UTILIZA_FATURAMENTO_COTA") != 0);
}

void TF_ParametrosVendaDetalhe::HabilitaDataInicioControleFaturamento() {
  EstiloLinhaFaturamento(QStringLiteral("DATA_INICIO_CONTROLE_FAT"), valorFaturamento("ATIVAR_CONTROLE_DT_FATURAMENTO") != 0);
}

void TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoDBEditorIMPRIME_CANHOTO_PENDENTE_FATEditPropertiesEditValueChanged(TComponent*) {
  DBVerticalGrid_Faturamento->PostEditValue();
  const bool ligado = valorFaturamento("IMPRIME_CANHOTO_PENDENTE_FAT") != 0;
  EstiloLinhaFaturamento(QStringLiteral("CANHOTO_PENDENTE_DIAS"), ligado);
  // Switched on, the days are typed anew.
  if (ligado && linhaEmEdicao())
    linha().fieldByName(QStringLiteral("CANHOTO_PENDENTE_DIAS")).clear();
}

void TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoCANHOTO_PENDENTE_DIASEditPropertiesEditValueChanged(TComponent*) {
  DBVerticalGrid_Faturamento->PostEditValue();
}

void TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoDBEditorATIVAR_CONTROLE_DT_FATURAMENTEditPropertiesEditValueChanged(TComponent*) {
  DBVerticalGrid_Faturamento->PostEditValue();
  const bool ligado = valorFaturamento("ATIVAR_CONTROLE_DT_FATURAMENTO") != 0;
  EstiloLinhaFaturamento(QStringLiteral("DATA_INICIO_CONTROLE_FAT"), ligado);
  Field& data = linha().fieldByName(QStringLiteral("DATA_INICIO_CONTROLE_FAT"));
  if (ligado) {
    if (data.isNull() && linhaEmEdicao())
      data.setValue(QDateTime(QDate::currentDate().addDays(-10), QTime(0, 0)));
  } else if (linhaEmEdicao()) {
    data.clear();
  }
}

void TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoDBEditorDATA_INICIO_CONTROLE_FATEditPropertiesEditValueChanged(TComponent*) {
  DBVerticalGrid_Faturamento->PostEditValue();
}

void TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoUTILIZA_FATURAMENTO_COTAEditPropertiesEditValueChanged(TComponent*) {
  DBVerticalGrid_Faturamento->PostEditValue();
  const bool ligado = valorFaturamento("UTILIZA_FATURAMENTO_COTA") != 0;
  EstiloLinhaFaturamento(QStringLiteral("NAO_UTILIZA_CONTA_ESPECPADRAO"), ligado);
  if (!ligado && linhaEmEdicao())
    linha().fieldByName(QStringLiteral("NAO_UTILIZA_CONTA_ESPECPADRAO")).setAsString(QStringLiteral("0"));
}

void TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoCOTA_FATURAMENTO_ATEEditPropertiesEditValueChanged(TComponent*) {
  DBVerticalGrid_Faturamento->PostEditValue();
  HabilitaCotaFaturamentoDias(valorFaturamento("COTA_FATURAMENTO_ATE") != 0);
}

void TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoDBEditorHORA_SAIDA_FATURAMENTOEditPropertiesEditValueChanged(TComponent*) {
  DBVerticalGrid_Faturamento->PostEditValue();
  if (valorFaturamento("HORA_SAIDA_FATURAMENTO") == 1 && !Lista()->Fn_CalculoFaturamentoMetodoM()) {
    aviso(QStringLiteral("Informar manualmente o horário de saída é permitido somente quando o método de faturamente for \"M\""));
    linha().fieldByName(QStringLiteral("HORA_SAIDA_FATURAMENTO")).setAsInteger(0);
    Abort();
  }
}

// ---------------------------------------------------------------- lookup rows

void TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoDESCRICAO_TERMO_COMPROMISSOEditPropertiesButtonClick(TComponent*) {
  const QVariant id = F_PesquisaGlobalXE->Open(sql::kPesquisaTermoCompromisso, 1, 1, 2, pgWordSearch, QString());
  if (id.isNull() || !id.isValid())
    return;
  DBVerticalGrid_Faturamento->CancelEdit();
  if (!linhaEmEdicao())
    linha().edit();
  linha().fieldByName(QStringLiteral("ID_DOCUMENTO_TERMO_COMPROMISSO")).setValue(id);
  linha().fieldByName(QStringLiteral("DESCRICAO_TERMO_COMPROMISSO"))
      .setValue(RetornaValor(QStringLiteral("ZORDA.MODELO_DOCUMENTO MD"), QStringLiteral("MD.DESCRICAO"),
                             QStringLiteral("MD.ID_MODELO_DOCUMENTO"), sql::kRestricaoTermoCompromisso, id));
}

void TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoDESCRICAO_TERMO_COMPROMISSOEditPropertiesChange(TComponent*) {
  FalhaValidacaoFaturamento() = QStringLiteral("N");
}

namespace {
// The typed text of a lookup row looked up with one named value; found: its two columns.
bool procura(const QString& sqlTexto, const QString& parametro, const QString& texto, QVariant& codigo, QVariant& descricao) {
  zorda::data::Query q(&Global_Library->DBXConnection);
  q.sql().setText(sqlTexto);
  q.paramByName(parametro).setAsString(texto);
  q.open();
  if (q.isEmpty())
    return false;
  codigo = q.field(0).value();
  descricao = q.field(1).value();
  return true;
}
}  // namespace

void TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoDESCRICAO_TERMO_COMPROMISSOEditPropertiesValidate(TComponent*, QVariant& DisplayValue) {
  if (FalhaValidacaoFaturamento() != QLatin1String("N") || !linhaEmEdicao())
    return;
  Field& id = linha().fieldByName(QStringLiteral("ID_DOCUMENTO_TERMO_COMPROMISSO"));
  const QString texto = DisplayValue.toString().trimmed();
  if (texto.isEmpty()) {
    id.clear();
    DisplayValue = QVariant();
    return;
  }
  QVariant codigo, descricao;
  if (procura(sql::kValidaTermoCompromisso, QStringLiteral("descricao"), texto, codigo, descricao)) {
    id.setValue(codigo);
    DisplayValue = descricao;
    return;
  }
  aviso(QStringLiteral("Termo Compromisso não cadastrado !"));
  FalhaValidacaoFaturamento() = QStringLiteral("S");
  id.clear();
  Abort();
}

void TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoCODIGO_ESPECIE_MEIA_NOTAEditPropertiesButtonClick(TComponent*) {
  const QVariant codigo = F_PesquisaGlobalXE->Open(sql::kPesquisaEspecieMeiaNota, 1, 1, 2, pgWordSearch, QString());
  if (codigo.isNull() || !codigo.isValid())
    return;
  DBVerticalGrid_Faturamento->CancelEdit();
  if (!linhaEmEdicao())
    linha().edit();
  linha().fieldByName(QStringLiteral("CODIGO_ESPECIE_MEIA_NOTA")).setValue(codigo);
  linha().fieldByName(QStringLiteral("DESCRICAO_ESPECIE_MEIA_NOTA"))
      .setValue(RetornaValor(QStringLiteral("ZORDA_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_ESPECIE"),
                             QString(), codigo));
}

void TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoCODIGO_ESPECIE_MEIA_NOTAEditPropertiesChange(TComponent*) {
  FalhaValidacaoFaturamento() = QStringLiteral("N");
}

void TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoCODIGO_ESPECIE_MEIA_NOTAEditPropertiesValidate(TComponent*, QVariant& DisplayValue) {
  if (FalhaValidacaoFaturamento() != QLatin1String("N") || !linhaEmEdicao())
    return;
  Field& descricao = linha().fieldByName(QStringLiteral("DESCRICAO_ESPECIE_MEIA_NOTA"));
  const QString texto = DisplayValue.toString().trimmed();
  if (texto.isEmpty()) {
    descricao.clear();
    DisplayValue = QVariant();
    return;
  }
  QVariant codigo, nome;
  if (procura(sql::kValidaEspecieMeiaNota, QStringLiteral("codigo_especie"), texto, codigo, nome)) {
    DisplayValue = codigo;
    descricao.setValue(nome);
    return;
  }
  aviso(QStringLiteral("Espécie Titulo não cadastrado !"));
  FalhaValidacaoFaturamento() = QStringLiteral("S");
  linha().fieldByName(QStringLiteral("CODIGO_ESPECIE_MEIA_NOTA")).clear();
  DBVerticalGrid_Faturamento->CancelEdit();
  Abort();
}

void TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoDESCRICAO_ESPECIE_COBRANCAEditPropertiesButtonClick(TComponent*) {
  const QVariant id = F_PesquisaGlobalXE->Open(sql::kPesquisaEspecieCobranca, 1, 1, 1, pgWordSearch, QString());
  if (id.isNull() || !id.isValid())
    return;
  DBVerticalGrid_Faturamento->CancelEdit();
  if (!linhaEmEdicao())
    linha().edit();
  linha().fieldByName(QStringLiteral("ESPECIE_COBRANCA_MEIA_NOTA")).setValue(id);
  linha().fieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"))
      .setValue(RetornaValor(QStringLiteral("ZORDA_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_ESPECIE_COBRANCA"),
                             QString(), id));
}

void TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoDESCRICAO_ESPECIE_COBRANCAEditPropertiesChange(TComponent*) {
  FalhaValidacaoFaturamento() = QStringLiteral("N");
}

void TF_ParametrosVendaDetalhe::DBVerticalGrid_FaturamentoDESCRICAO_ESPECIE_COBRANCAEditPropertiesValidate(TComponent*, QVariant& DisplayValue) {
  if (FalhaValidacaoFaturamento() != QLatin1String("N") || !linhaEmEdicao())
    return;
  Field& id = linha().fieldByName(QStringLiteral("ESPECIE_COBRANCA_MEIA_NOTA"));
  const QString texto = DisplayValue.toString().trimmed();
  if (texto.isEmpty()) {
    id.clear();
    DisplayValue = QVariant();
    return;
  }
  QVariant codigo, descricao;
  if (procura(sql::kValidaEspecieCobranca, QStringLiteral("descricao"), texto, codigo, descricao)) {
    id.setValue(codigo);
    DisplayValue = descricao;
    return;
  }
  aviso(QStringLiteral("Espécie Cobrança não cadastrado !"));
  FalhaValidacaoFaturamento() = QStringLiteral("S");
  id.clear();
  Abort();
}

}  // namespace zorda::salesparams
