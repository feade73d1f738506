// "ICMS" tab: the payable of the ICMS guide, the payable of advance ICMS-ST (its supplier set per
// state in "Fornecedores por UF") and the receivable title of the advance ICMS. With a unified chart
// of accounts the account decides whether a cost object is needed and which ones may be chosen.

#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"
#include "salesparams/C_PesquisaGlobalXE.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ParametrosVendaDetalheFornecedorUF.h"
#include "salesparams/U_ParametrosVendaDetalhe_sql.h"
#include "salesparams/U_ZORDA7.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::salesparams {

using zorda::data::DataSource;

namespace {
double numeroDe(const zorda::data::Field& f) { return f.isNull() || f.asString().isEmpty() ? 0 : f.asFloat(); }
bool vazio(const QVariant& v) { return v.isNull() || !v.isValid(); }
QString inteiro(const QVariant& v) { return QString::number(qint64(v.toDouble())); }
}  // namespace

void TF_ParametrosVendaDetalhe::montaICMS(DataSource* ds) {
  auto* aba = new QVBoxLayout(TabSheet8);
  GroupBox4 = new TGroupBox(this, TabSheet8, QStringLiteral("GroupBox4"), QStringLiteral("Parâmetros para Pagamento da Guia de ICMS"));
  aba->addWidget(GroupBox4);
  new QVBoxLayout(GroupBox4);
  codigoComNome(GroupBox4, "Fornecedor", "DBEdit12", "FORNECEDOR_ICMS", "SpeedButton3", "RAZAO_SOCIAL_FORNECEDOR_ICMS", ds, DBEdit12, SpeedButton3);
  {
    // The caption of the commitment row follows the chart of accounts (set at show).
    QHBoxLayout* f = fila(GroupBox4);
    QWidget* w = f->parentWidget();
    Label18 = new TLabel(this, w, QStringLiteral("Label18"), QStringLiteral("Empenho"));
    f->addWidget(Label18);
    DBEdit14 = edita(w, QStringLiteral("DBEdit14"), QStringLiteral("EMPENHO_ICMS"), ds);
    SpeedButton4 = botao(w, QStringLiteral("SpeedButton4"));
    nome(w, QStringLiteral("DESCRICAO_EMPENHO_ICMS"), ds);
    f->addStretch(1);
  }
  codigoComNome(GroupBox4, "Objeto de Custo", "DBEdit15", "OBJETO_CUSTO_ICMS", "SpeedButton6", "DESCRICAO_OBJETO_ICMS", ds, DBEdit15, SpeedButton6);
  codigoComNome(GroupBox4, "Espécie Titulo", "DBEdit17", "CODIGO_ESPECIE", "SpeedButton7", "DESCRICAO_ESPECIE_ICMS", ds, DBEdit17, SpeedButton7);

  GroupBox20 = new TGroupBox(this, TabSheet8, QStringLiteral("GroupBox20"), QStringLiteral("Parâmetros para ICMS-ST Antecipado"));
  aba->addWidget(GroupBox20);
  auto* st = new QVBoxLayout(GroupBox20);
  quadroStAntecipado = new TGroupBox(this, GroupBox20, QStringLiteral("quadroStAntecipado"), QStringLiteral("Dados do Título a Pagar"));
  st->addWidget(quadroStAntecipado);
  new QVBoxLayout(quadroStAntecipado);
  codigoComNome(quadroStAntecipado, "Conta Contábil", "DBEdit85", "CONTA", "b_empenho_ant", "NOME_CONTA_ICMS_ANT", ds, DBEdit85, b_empenho_ant);
  codigoComNome(quadroStAntecipado, "Espécie Título", "DBEdit87", "CODIGO_ESPECIE_ANT", "b_especie_ant", "descricao_especie_ant", ds, DBEdit87,
                b_especie_ant);
  codigoComNome(quadroStAntecipado, "Objeto de Custo", "DBEdit86", "OBJETO_CUSTO_ICMSST_ANT", "b_objeto_custo", "nome_objeto_cst_ant", ds, DBEdit86,
                b_objeto_custo);
  codigoComNome(quadroStAntecipado, "Empresa Local", "DBEdit88", "empresa_local_icmsst_ant", "b_empresaLocal", "empresa_icms_ant", ds, DBEdit88,
                b_empresaLocal);
  {
    QHBoxLayout* f = fila(quadroStAntecipado);
    QWidget* w = f->parentWidget();
    f->addWidget(new TLabel(this, w, QString(), QStringLiteral("Fornecedor")));
    b_configurarUF = botao(w, QStringLiteral("b_configurarUF"), QStringLiteral("&Configurar por UF..."));
    b_configurarUF->setHint(QStringLiteral("Abre tela de Configuração de fornecedor por UF"));
    f->addWidget(b_configurarUF);
    f->addStretch(1);
  }
  Panel14 = new TPanel(this, GroupBox20, QStringLiteral("Panel14"));
  st->addWidget(Panel14);
  new QVBoxLayout(Panel14);
  DBCheckBox67 = caixa(Panel14, QStringLiteral("DBCheckBox67"), QStringLiteral("EXIBIR_ICMS_ANTECIPADO_DANFE"),
                       QStringLiteral("Exibir Base Cálculo e Valor ICMS Antecipado nos Dados Adicionais do Danfe"), ds);
  GroupBox22 = new TGroupBox(this, GroupBox20, QStringLiteral("GroupBox22"), QStringLiteral("Dados do Título a Receber"));
  st->addWidget(GroupBox22);
  new QVBoxLayout(GroupBox22);
  DBCheckBox68 = caixa(GroupBox22, QStringLiteral("DBCheckBox68"), QStringLiteral("GERAR_TITULO_RECEBER_SEPARADO"),
                       QStringLiteral("Gerar TÍtulo Receber Separado (Não Vinculado à Primeira Parcela)"), ds);
  {
    QHBoxLayout* f = fila(GroupBox22);
    QWidget* w = f->parentWidget();
    Label106 = new TLabel(this, w, QStringLiteral("Label106"), QStringLiteral("Dias para o Vencimento"));
    f->addWidget(Label106);
    DBEdit98 = edita(w, QStringLiteral("DBEdit98"), QStringLiteral("DIA_VENCIMENTO_TITULO"), ds);
    f->addStretch(1);
  }
  DBcheckIncluiICMSAntecipado = caixa(GroupBox22, QStringLiteral("DBcheckIncluiICMSAntecipado"), QStringLiteral("INCLUI_ICMS_ANTECIPADO_RECEBER"),
                                      QStringLiteral("Incluir Valor ICMS Antecipado para Título a Receber"), ds);
  fecha(GroupBox22);
  aba->addStretch(1);
  DBCheckBox68->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::DBCheckBox68Click);
  DBcheckIncluiICMSAntecipado->OnClick =
      bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::DBcheckIncluiICMSAntecipadoClick);
  b_configurarUF->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::b_configurarUFClick);

  // ICMS guide supplier: an unknown one is emptied with its message; an inactive entity blocks the exit.
  {
    TCampoCodigoXE& c = declaraCampo(DBEdit12, SpeedButton3, QStringLiteral("RAZAO_SOCIAL_FORNECEDOR_ICMS"), sql::kFornecedoresICMS, 2, 1);
    c.Descricao = [this](const QVariant& codigo) {
      const QVariant nome =
          RetornaValor(QStringLiteral("ZORDA_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_FORNECEDOR"),
                       QStringLiteral("SITUACAO = 'A' "), codigo);
      if (vazio(nome)) {
        MessageDlg(QStringLiteral("Fornecedor inexistente ou inativo!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
        linha().fieldByName(QStringLiteral("FORNECEDOR_ICMS")).clear();
      }
      return nome;
    };
    c.Verifica = [](const QVariant& codigo) {
      const QVariant entidade = RetornaValor(QStringLiteral("ZORDA_MAT.FORNECEDOR"), QStringLiteral("ID_ENTIDADE"),
                                             QStringLiteral("CODIGO_FORNECEDOR"), QString(), codigo);
      return EntidadeAtiva(entidade.toDouble()) == 0
                 ? QStringLiteral("Atenção! Esse Fornecedor (Guia ICMS) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ")
                 : QString();
    };
  }
  {
    TCampoCodigoXE& c = declaraCampo(DBEdit14, SpeedButton4, QStringLiteral("DESCRICAO_EMPENHO_ICMS"), sql::kEmpenhosICMS, 2, 2);
    c.Descricao = [this](const QVariant& codigo) {
      const QVariant d = RetornaValor(QStringLiteral("ZORDA_GER.EMPENHO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_EMPENHO"), QString(), codigo);
      if (plano_contas_unificado == 1)
        verifica_conta_contabil(codigo);
      return d;
    };
  }
  {
    TCampoCodigoXE& c = declaraCampo(DBEdit15, SpeedButton6, QStringLiteral("DESCRICAO_OBJETO_ICMS"), QString(), 2, 2);
    c.SqlDaLinha = [this] {
      if (plano_contas_unificado != 1)
        return sql::kObjetosCustoICMS;
      verifica_conta_contabil(linha().fieldByName(QStringLiteral("EMPENHO_ICMS")).value());
      if (Q_ContaContabil.isEmpty() || numeroDe(Q_ContaContabil.fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO"))) <= 1)
        return sql::kObjetosCustoICMS;
      return sql::objetosDaConta(sql::kObjetosCustoICMS, inteiro(Q_ContaContabil.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value()),
                                 QStringLiteral("o.codigo_objeto_custo"));
    };
    c.Tabela = QStringLiteral("ZORDA_GER.OBJETO_CUSTO");
    c.ColunaDescricao = QStringLiteral("DESCRICAO");
    c.ColunaChave = QStringLiteral("CODIGO_OBJETO_CUSTO");
  }
  auto especie = [this](TDBEdit* e, TSpeedButton* b, const char* descricao) {
    TCampoCodigoXE& c = declaraCampo(e, b, QLatin1String(descricao), sql::kEspeciesICMS, 1, 2);
    c.Tabela = QStringLiteral("ZORDA_FIN.ESPECIE_TITULO");
    c.ColunaDescricao = QStringLiteral("DESCRICAO");
    c.ColunaChave = QStringLiteral("CODIGO_ESPECIE");
  };
  especie(DBEdit17, SpeedButton7, "DESCRICAO_ESPECIE_ICMS");
  especie(DBEdit87, b_especie_ant, "descricao_especie_ant");
  {
    TCampoCodigoXE& c = declaraCampo(DBEdit86, b_objeto_custo, QStringLiteral("nome_objeto_cst_ant"), QString(), 2, 1);
    c.ResultField = 2;
    c.SqlDaLinha = [this] {
      if (plano_contas_unificado != 1)
        return sql::kObjetosCustoST;
      verifica_conta_contabil_st_antecipado(linha().fieldByName(QStringLiteral("CONTA")).value());
      if (Q_ContaContabilAnt.isEmpty() || numeroDe(Q_ContaContabilAnt.fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO"))) <= 1)
        return sql::kObjetosCustoST;
      return sql::objetosDaConta(sql::kObjetosCustoST, inteiro(Q_ContaContabilAnt.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value()),
                                 QStringLiteral("O.Codigo_Objeto_Custo")) +
             QStringLiteral(" ORDER BY 2");
    };
    c.Tabela = QStringLiteral("ZORDA_GER.OBJETO_CUSTO");
    c.ColunaDescricao = QStringLiteral("DESCRICAO");
    c.ColunaChave = QStringLiteral("CODIGO_OBJETO_CUSTO");
  }
  {
    TCampoCodigoXE& c = declaraCampo(DBEdit88, b_empresaLocal, QStringLiteral("empresa_icms_ant"), sql::kEmpresasLocaisST, 1, 2);
    c.Tabela = QStringLiteral("ZORDA_FIS.EMPRESA");
    c.ColunaDescricao = QStringLiteral("RAZAO_SOCIAL");
    c.ColunaChave = QStringLiteral("CODIGO_EMPRESA");
    c.LimpaCodigoRecusado = false;
  }
  // A locked cost-object edit ignores F3.
  for (auto [e, b] : {std::pair{DBEdit15, SpeedButton6}, std::pair{DBEdit86, b_objeto_custo}}) {
    TSpeedButton* botaoObjeto = b;
    e->OnKeyDown = [botaoObjeto](TComponent*, int& Key, Qt::KeyboardModifiers) {
      if (Key == VK_F3 && botaoObjeto->isEnabled())
        botaoObjeto->Click();
    };
  }
  // The ST account: its own exit and lookup.
  DBEdit85->OnExit = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::DBEdit85Exit);
  b_empenho_ant->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::b_empenho_antClick);
  DBEdit85->OnKeyDown = [this](TComponent*, int& Key, Qt::KeyboardModifiers) {
    if (Key == VK_F3)
      b_empenho_ant->Click();
  };
}

void TF_ParametrosVendaDetalhe::verifica_conta_contabil_st_antecipado(const QVariant& conta) {
  Q_ContaContabilAnt.close();
  Q_ContaContabilAnt.paramByName(QStringLiteral("conta")).setValue(conta);
  Q_ContaContabilAnt.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresaDaLinha());
  Q_ContaContabilAnt.open();
  zorda::data::Query& row = linha();
  if (!linhaEmEdicao())
    row.edit();
  const bool achou = !Q_ContaContabilAnt.isEmpty();
  if (achou && numeroDe(Q_ContaContabilAnt.fieldByName(QStringLiteral("CONTA"))) > 0)
    row.fieldByName(QStringLiteral("CONTA_CONTABIL_ICMSST_ANT")).setValue(Q_ContaContabilAnt.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value());
  const double centro = achou ? numeroDe(Q_ContaContabilAnt.fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO"))) : 0;
  if (centro == 1 && numeroDe(Q_ContaContabilAnt.fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO"))) == 1) {
    row.fieldByName(QStringLiteral("OBJETO_CUSTO_ICMSST_ANT")).setValue(Q_ContaContabilAnt.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value());
    row.fieldByName(QStringLiteral("NOME_OBJETO_CST_ANT")).setValue(Q_ContaContabilAnt.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).value());
    corDeEdicao(DBEdit86, false);
    b_objeto_custo->setEnabled(false);
  } else if (centro != 0) {
    corDeEdicao(DBEdit86, true);
    b_objeto_custo->setEnabled(true);
  } else {
    row.fieldByName(QStringLiteral("OBJETO_CUSTO_ICMSST_ANT")).clear();
    row.fieldByName(QStringLiteral("NOME_OBJETO_CST_ANT")).clear();
    corDeEdicao(DBEdit86, false);
    b_objeto_custo->setEnabled(false);
  }
}

void TF_ParametrosVendaDetalhe::DBEdit85Exit(TComponent*) {
  DBEdit85->UpdateRecord();
  const QString texto = DBEdit85->Text().trimmed();
  zorda::data::Query& row = linha();
  if (texto.isEmpty()) {
    if (!linhaEmEdicao())
      row.edit();
    for (const char* c : {"OBJETO_CUSTO_ICMSST_ANT", "NOME_OBJETO_CST_ANT", "NOME_CONTA_ICMS_ANT"})
      row.fieldByName(QLatin1String(c)).clear();
    return;
  }
  if (plano_contas_unificado == 1)
    verifica_conta_contabil_st_antecipado(row.fieldByName(QStringLiteral("CONTA")).value());
  const QVariant nome = RetornaValor(QStringLiteral("ZORDA_FIS.CONTA_CONTABIL"), QStringLiteral("Descricao"), QStringLiteral("CONTA"), QString(), texto);
  if (!linhaEmEdicao())
    row.edit();
  row.fieldByName(QStringLiteral("NOME_CONTA_ICMS_ANT")).setValue(vazio(nome) ? QVariant() : nome);
  zorda::data::Query q(&Global_Library->DBXConnection);
  q.sql().setText(sql::kContaAtivaST);
  q.paramByName(QStringLiteral("conta")).setAsString(texto);
  q.open();
  auto recusa = [this](const QString& mensagem) {
    MessageDlg(mensagem, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    if (DBEdit85->isEnabled() && DBEdit85->isVisible())
      DBEdit85->setFocus();
    zorda::data::abortSilently();
  };
  if (q.isEmpty() || numeroDe(q.fieldByName(QStringLiteral("ATIVA"))) == 0)
    recusa(QStringLiteral("Conta Desativada!!"));
  if (numeroDe(q.fieldByName(QStringLiteral("VISIVEL_FINANCEIRO"))) == 0)
    recusa(QStringLiteral("Conta não permitida para Financeiro!!"));
}

void TF_ParametrosVendaDetalhe::b_empenho_antClick(TComponent*) {
  if (DBEdit85->isEnabled() && DBEdit85->isVisible())
    DBEdit85->setFocus();
  const QVariant conta = F_PesquisaGlobalXE->Open(sql::contasICMSST(empresaTexto()), 2, 2, 1, pgWordSearch);
  if (vazio(conta))
    return;
  if (!linhaEmEdicao())
    linha().edit();
  linha().fieldByName(QStringLiteral("CONTA")).setValue(conta);
  DBEdit85Exit(DBEdit85);
}

void TF_ParametrosVendaDetalhe::DBCheckBox68Click(TComponent*) {
  if (DBCheckBox68->Checked()) {
    Label106->setVisible(true);
    DBEdit98->setVisible(true);
    return;
  }
  if (!exibindo_)
    return;
  if (!linhaEmEdicao())
    linha().edit();
  linha().fieldByName(QStringLiteral("DIA_VENCIMENTO_TITULO")).clear();
  Label106->setVisible(false);
  DBEdit98->setVisible(false);
}

void TF_ParametrosVendaDetalhe::DBcheckIncluiICMSAntecipadoClick(TComponent*) {
  DBCheckBox68->setEnabled(DBcheckIncluiICMSAntecipado->isEnabled() && DBcheckIncluiICMSAntecipado->Checked());
  if (exibindo_ && !DBcheckIncluiICMSAntecipado->Checked()) {
    if (!linhaEmEdicao())
      linha().edit();
    linha().fieldByName(QStringLiteral("GERAR_TITULO_RECEBER_SEPARADO")).setAsString(QStringLiteral("0"));
  }
}

void TF_ParametrosVendaDetalhe::b_configurarUFClick(TComponent*) {
  auto* dialogo = dynamic_cast<TF_ParametrosVendaDetalheFornecedorUF*>(F_ParametrosVendaDetalheFornecedorUF);
  if (dialogo)
    dialogo->ShowModal();
}

// The show steps of this tab: 16 the account rules (after the chart switch is read), 17 the
// commitment caption, 18 the ST group, 25 the receivable title (no data changed).
void TF_ParametrosVendaDetalhe::exibeICMS(int passo, bool inserindo) {
  switch (passo) {
    case 16:
      if (!inserindo && plano_contas_unificado == 1) {
        verifica_conta_contabil(linha().fieldByName(QStringLiteral("EMPENHO_ICMS")).value());
        verifica_conta_contabil_st_antecipado(linha().fieldByName(QStringLiteral("CONTA")).value());
      }
      break;
    case 17:
      Label18->setCaption(plano_contas_unificado != 0 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
      break;
    case 18: {
      const QVariant st = RetornaConfig(QStringLiteral("utiliza_icms_st_antecipado"));
      GroupBox20->setVisible(!vazio(st) && st.toString() == QLatin1String("1"));
      break;
    }
    case 25:
      Label106->setVisible(DBCheckBox68->Checked());
      DBEdit98->setVisible(DBCheckBox68->Checked());
      DBCheckBox68->setEnabled(DBcheckIncluiICMSAntecipado->isEnabled() && DBcheckIncluiICMSAntecipado->Checked());
      break;
    default:
      break;
  }
}

}  // namespace zorda::salesparams
