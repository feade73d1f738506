// "Devolução Nota de Saída" tab: the deduction of returns from the customer's titles, the
// cancellation codes of a granted deduction, the financial offset between receivables and payables,
// the weight-loss limit and the return switches.

#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ParametrosVendaDetalhe_sql.h"
#include "salesparams/U_ZORDA7.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::salesparams {

using zorda::data::DataSetState;
using zorda::data::DataSource;

void TF_ParametrosVendaDetalhe::montaAbaDevolucao(DataSource* ds) {
  // The layout installs itself on the sheet through its parent argument. The variable is not used
  // again, but quadro below reaches the layout through TabSheet24->layout(), which would be null
  // without it.
  auto* layout = new QVBoxLayout(TabSheet24);
  (void)layout;
  DBCheckBox16 = caixa(TabSheet24, QStringLiteral("DBCheckBox16"), QStringLiteral("ABATIMENTO_TITULO_DEVOLUCAO"),
                       QStringLiteral("Utiliza Abatimento de Título"), ds);
  {
    QHBoxLayout* l = fila(TabSheet24);
    QWidget* w = l->parentWidget();
    lblTipoBaixaDevolucao = new TLabel(this, w, QStringLiteral("Label_TipoBaixaDevolucao"), QStringLiteral("Tipo Baixa"));
    l->addWidget(lblTipoBaixaDevolucao);
    DBEdit23 = edita(w, QStringLiteral("DBEdit23"), QStringLiteral("CODIGO_BAIXA_DEVOLUCAO"), ds);
    b_BaixaDev = botao(w, QStringLiteral("b_BaixaDev"));
    DBText14 = nome(w, QStringLiteral("DESCRICAO_BAIXA_DEVOLUCAO"), ds);
    l->addStretch(1);
  }
  DBCheckBox43 = caixa(TabSheet24, QStringLiteral("DBCheckBox43"), QStringLiteral("INCLUIR_NOTA_DEV_REG_ENTRADA"),
                       QStringLiteral("Incluir Número Nota Venda Na Observação do Registro de Entrada"), ds);
  DBCheckBox45 = caixa(TabSheet24, QStringLiteral("DBCheckBox45"), QStringLiteral("INCLUIR_FRETES"), QStringLiteral("Incluir Fretes"), ds);

  // Creates a titled group box, gives it a vertical layout for the rows to come, and adds it to
  // the sheet. Boxes appear in the order of the calls.
  auto quadro = [&](const char* nome, const char* titulo) {
    auto* g = new TGroupBox(this, TabSheet24, QLatin1String(nome), QString::fromUtf8(titulo));
    new QVBoxLayout(g);
    TabSheet24->layout()->addWidget(g);
    return g;
  };
  GroupBox8 = quadro("GroupBox8", "Cancelamento Abatimento Concedido (Titulo Receber)");
  // The edit and button members passed last are the ones declaraCampo takes further down, so the
  // rows have to be built before the fields are declared.
  codigoComNome(GroupBox8, "Instrução Cancelamento", "DBEdit95", "INSTRUCAO_COB_CANCELAMENTO", "SpeedButton44", "DESC_CANC_COBRANCA_TITULO", ds,
                DBEdit95, SpeedButton44);
  GroupBox21 = quadro("GroupBox21", "Cancelamento Abatimento Concedido (Titulo Pagar)");
  codigoComNome(GroupBox21, "Ocorrência Titulo Pagar", "DBEdit96", "OCORRENCIA_PAGAR_CANCELAMENTO", "b_OcorrenciaPagar",
                "DESC_OCORRENCIA_CANCELAMENTO", ds, DBEdit96, b_OcorrenciaPagar);
  codigoComNome(GroupBox21, "Espécie Crédito Comissão", "DBEdit97", "CODIGO_ESPECIE_CREDITO", "b_EspeciedebitoComissao", "DESC_ESPECIE_CANCEL",
                ds, DBEdit97, b_EspeciedebitoComissao);
  DBCheckBox77 = caixa(TabSheet24, QStringLiteral("DBCheckBox77"), QStringLiteral("RASTREABILIDADE_REFATURAMENTO"),
                       QStringLiteral("Manter a Rastreabilidade das Caixas Expedidas ao Refaturar"), ds);
  chkPermitirNFeNaoAutorizada = caixa(TabSheet24, QStringLiteral("chkPermitirNFeNaoAutorizada"), QStringLiteral("PERMITE_NFE_NAO_AUTORIZADA_DEV"),
                                      QStringLiteral("Permitir NFe's não autorizadas"), ds);
  ckbDescontoAcordoComercial =
      caixa(TabSheet24, QStringLiteral("ckbDescontoAcordoComercial"), QStringLiteral("GERA_DESC_TIT_ACORDO_COMERCIAL"),
            QStringLiteral("Realizar Automaticamente a Devolução de Desconto do Acordo Comercial (Nota de Entrada)"), ds);
  DBCheckBoxPermiteDevolucaoUmBoAberto =
      caixa(TabSheet24, QStringLiteral("DBCheckBoxPermiteDevolucaoUmBoAberto"), QStringLiteral("EXPEDIR_COM_UMA_DEV_PENDENTE"),
            QStringLiteral("Permite Expedir Etiquetas com um processo de Dovolução em Aberto"), ds);
  GRB_CompensacaoDevolucao = quadro("GRB_CompensacaoDevolucao", "Compensação Financeira (Encontro de Contas)");
  codigoComNome(GRB_CompensacaoDevolucao, "Conta Bancária", "DBEDT_Conta", "CONTA_BANCARIA", "B_ContaBancaria", "DESCRICAO_CONTA", ds,
                DBEDT_Conta, B_ContaBancaria);
  codigoComNome(GRB_CompensacaoDevolucao, "Tipo Baixa Receber", "DBEDT_BaixaReceber", "TIPO_BAIXA_COMPEN_DEV_RECEBER", "B_BaixaReceber",
                "DESCRICAO_RECEBER", ds, DBEDT_BaixaReceber, B_BaixaReceber);
  codigoComNome(GRB_CompensacaoDevolucao, "Tipo Baixa Pagar", "DBEDT_BaixaPagar", "TIPO_BAIXA_COMPEN_DEV_PAGAR", "B_BaixaPagar",
                "DESCRICAO_PAGAR", ds, DBEDT_BaixaPagar, B_BaixaPagar);
  GBX_QuebraPeso = quadro("GBX_QuebraPeso", "Quebra Peso");
  {
    QHBoxLayout* l = fila(GBX_QuebraPeso);
    QWidget* w = l->parentWidget();
    l->addWidget(new TLabel(this, w, QString(), QStringLiteral("Peso limite para Ajuste Estoque Automático")));
    DBEQuebraPeso = edita(w, QStringLiteral("DBEQuebraPeso"), QStringLiteral("LIMITE_QUEBRA_PESO"), ds);
    l->addWidget(new TLabel(this, w, QString(), QStringLiteral("KG")));
    l->addStretch(1);
  }
  chkIncluirBODanfe = caixa(TabSheet24, QStringLiteral("chkIncluirBODanfe"), QStringLiteral("ADD_BO_INFORM_ADICIONAIS_NFE"),
                            QStringLiteral("Incluir Número do Boletim de Ocorrência nos Dados Adicionais do DANFE"), ds);
  fecha(TabSheet24);
  // The handler must be assigned here before the next line copies it. DBCheckBox43 shares it, but
  // the handler reads DBCheckBox16 alone, so a click on either box applies the same visibility.
  DBCheckBox16->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::DBCheckBox16Click);
  DBCheckBox43->OnClick = DBCheckBox16->OnClick;

  {
    // Each block ties an edit and its button to a picker query and a lookup for typed codes. The
    // returned reference is used only inside its own block, before the next field is declared.
    TCampoCodigoXE& c = declaraCampo(DBEdit23, b_BaixaDev, QStringLiteral("DESCRICAO_BAIXA_DEVOLUCAO"), sql::kTiposBaixaDevolucao, 2, 1);
    c.Tabela = QStringLiteral("ZORDA_FIN.Tipo_Baixa");
    c.ColunaDescricao = QStringLiteral("Descricao");
    c.ColunaChave = QStringLiteral("Codigo_Tipo_Baixa");
  }
  {
    TCampoCodigoXE& c = declaraCampo(DBEdit95, SpeedButton44, QStringLiteral("DESC_CANC_COBRANCA_TITULO"), sql::kInstrucoesAbatimento, 1, 2);
    c.Mensagem = QStringLiteral("Instrução de cobrança inválida ou não cadastrada como abatimento!");
    // This field has its own lookup because finding the code is not enough: an instruction that
    // also generates a commission reversal must be refused. The edit is captured as a pointer, so
    // it has to exist already.
    c.Descricao = [this, edit = DBEdit95](const QVariant& codigo) -> QVariant {
      const QString condicao = QStringLiteral("campo_modificacao = 'A' and tipo_modificacao = 'S'");
      const QVariant descricao = RetornaValor(QStringLiteral("ZORDA_FIN.INSTRUCAO_COBRANCA"), QStringLiteral("descricao"),
                                              QStringLiteral("codigo_instrucao_cobranca"), condicao, codigo);
      // A code that fails the condition returns without a description, and the reversal check is
      // skipped, as there is no instruction to check.
      if (descricao.isNull() || !descricao.isValid())
        return descricao;
      const QVariant estorno = RetornaValor(QStringLiteral("ZORDA_FIN.INSTRUCAO_COBRANCA"), QStringLiteral("NVL(GERA_ESTORNO_COMISSAO,0)"),
                                            QStringLiteral("codigo_instrucao_cobranca"), condicao, codigo);
      // The flag is compared as text. "0" and a blank let the code through; anything else, such as
      // "1", refuses it.
      if (estorno.toString().trimmed() != QLatin1String("0") && !estorno.toString().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Essa instrução esta configurada para gerar estorno na comissão do agente. Favor Verifique!"),
                   TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
        // The code and its description are cleared together, so the row cannot keep the name of a
        // refused instruction.
        linha().fieldByName(QStringLiteral("INSTRUCAO_COB_CANCELAMENTO")).clear();
        linha().fieldByName(QStringLiteral("DESC_CANC_COBRANCA_TITULO")).clear();
        // Focus goes back only to an edit that can take it: HabilitaCodigosDevolucao may have
        // locked it, or its page may be hidden.
        if (edit->isEnabled() && edit->isVisible())
          edit->setFocus();
        // The warning has already been shown, so the entry is stopped without a second message.
        zorda::data::abortSilently();
      }
      return descricao;
    };
  }
  {
    TCampoCodigoXE& c =
        declaraCampo(DBEdit96, b_OcorrenciaPagar, QStringLiteral("DESC_OCORRENCIA_CANCELAMENTO"), sql::kOcorrenciasAbatimento, 1, 2);
    c.Tabela = QStringLiteral("ZORDA_FIN.OCORRENCIA_PAGAR");
    c.ColunaDescricao = QStringLiteral("descricao");
    c.ColunaChave = QStringLiteral("id_ocorrencia_pagar");
    // The condition limits typed codes to those that modify a title as a deduction; a code that
    // exists but fails it is refused with the message below.
    c.Condicao = QStringLiteral("campo_modificacao = 'A' ");
    c.Mensagem = QStringLiteral("Ocorrência titulo pagar inválida ou não cadastrada como abatimento!");
  }
  {
    TCampoCodigoXE& c = declaraCampo(DBEdit97, b_EspeciedebitoComissao, QStringLiteral("DESC_ESPECIE_CANCEL"), sql::kEspeciesCredito, 1, 2);
    c.Mensagem = QStringLiteral("Espédie inválida ou não cadastrada como crédito!");
    // A refused species clears the stored species id; the typed code stays in the edit.
    c.LimpaCodigoRecusado = false;
    // Only species with operation C are accepted. The row keeps a separate species id besides the
    // typed code, and a failed lookup must clear it, or the id of the previous species would
    // remain behind a refused code.
    c.Descricao = [this](const QVariant& codigo) -> QVariant {
      const QVariant nome = RetornaValor(QStringLiteral("ZORDA_FIN.ESPECIE_COMISSAO"), QStringLiteral("nome"), QStringLiteral("codigo_especie"),
                                         QStringLiteral("operacao = 'C' "), codigo);
      if (nome.isNull() || !nome.isValid())
        linha().fieldByName(QStringLiteral("ESPECIE_COMISSAO_CANCELAMENTO")).clear();
      return nome;
    };
  }
  {
    TCampoCodigoXE& c = declaraCampo(DBEDT_Conta, B_ContaBancaria, QStringLiteral("DESCRICAO_CONTA"), QString(), 1, 2);
    // The account list depends on the company, so its SQL is built when it is needed and not while
    // the form is being created, when the row may not be loaded.
    c.SqlDaLinha = [this] { return sql::contasCorrentes(empresaTexto()); };
    c.Mensagem = QStringLiteral("Conta Corrente não localizada ou não cadastrada!");
    c.LimpaCodigoVazio = true;
    // Turns the typed account number into the account's key and stores that key in
    // CONTA_COMPENSACAO_DEV. If the number belongs to key 87, 87 is stored and the name is read by
    // 87. The row must be in edit, since the lookup writes to it.
    c.Descricao = [this](const QVariant& numeroConta) -> QVariant {
      const double conta = retornaContaCorrente(empresaDaLinha(), numeroConta.toString());
      zorda::data::Field& compensacao = linha().fieldByName(QStringLiteral("CONTA_COMPENSACAO_DEV"));
      // 0 is how retornaContaCorrente reports no match. The stored key is cleared as well, so that
      // it never points to an account other than the one typed.
      if (conta == 0) {
        compensacao.clear();
        return QVariant();
      }
      compensacao.setAsFloat(conta);
      const QVariant nome = RetornaValor(QStringLiteral("ZORDA_FIN.CONTA_CORRENTE"), QStringLiteral("NOME"),
                                         QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QString(), conta);
      // An account without a name returns an empty text and not a null, which keeps it apart from
      // the account that was not found.
      return nome.isNull() ? QVariant(QString()) : nome;
    };
    // An emptied account clears the stored account too.
    TNotifyEvent sai = DBEDT_Conta->OnExit;
    // Wraps the exit handler that the field already has, so this must stay after declaraCampo and
    // after sai is copied; otherwise the usual lookup would be lost.
    DBEDT_Conta->OnExit = [this, sai](TComponent* s) {
      // The typed text is moved to the row first, so that the lookup and the clearing below work
      // on the current value.
      DBEDT_Conta->UpdateRecord();
      // An empty account skips the usual lookup. Outside edit the fields cannot be cleared, so the
      // exit then goes on to the usual handler.
      if (DBEDT_Conta->Text().trimmed().isEmpty() && linhaEmEdicao()) {
        for (const char* coluna : {"CONTA_COMPENSACAO_DEV", "CONTA_BANCARIA", "DESCRICAO_CONTA"})
          linha().fieldByName(QLatin1String(coluna)).clear();
        return;
      }
      sai(s);
    };
  }
  for (auto [edit, b, descricao, lado, mensagem] :
       {std::tuple{DBEDT_BaixaReceber, B_BaixaReceber, "DESCRICAO_RECEBER", "RECEBER",
                   "Tipo de Baixa Receber não localizado ou não permitido para a Operação!"},
        std::tuple{DBEDT_BaixaPagar, B_BaixaPagar, "DESCRICAO_PAGAR", "PAGAR",
                   "Tipo de Baixa Pagar não localizado ou não permitido para operação!"}}) {
    // The two sides differ just in the column that must be 1, and lado feeds both the picker query
    // and the typed check. For PAGAR the condition becomes TIPO = 'CD' AND PAGAR = 1, so a change
    // to one rule needs the same change in the other.
    TCampoCodigoXE& c = declaraCampo(edit, b, QLatin1String(descricao), sql::tiposBaixaCompensacao(lado), 1, 2);
    c.Tabela = QStringLiteral("ZORDA_FIN.TIPO_BAIXA");
    c.ColunaDescricao = QStringLiteral("DESCRICAO");
    c.ColunaChave = QStringLiteral("CODIGO_TIPO_BAIXA");
    c.Condicao = QStringLiteral("TIPO = 'CD' AND ") + QLatin1String(lado) + QStringLiteral(" = 1");
    c.Mensagem = QString::fromUtf8(mensagem);
    c.LimpaCodigoVazio = true;
  }
}

// Shows the write-off type with its label, button and description only while the deduction is on.
// The stored code is hidden, not cleared, and comes back when the box is ticked again.
void TF_ParametrosVendaDetalhe::DBCheckBox16Click(TComponent*) {
  const bool abate = DBCheckBox16->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{lblTipoBaixaDevolucao, DBEdit23, b_BaixaDev, DBText14})
    w->setVisible(abate);
}

// Works from the text in the edits, so it has to run after the row's values have reached them. Run
// while the user is typing, it would lock a code that is only half entered.
void TF_ParametrosVendaDetalhe::HabilitaCodigosDevolucao() {
  // A cancellation code once filled is kept: its edit and button locked.
  for (auto [edit, b] : {std::pair<TDBEdit*, TSpeedButton*>{DBEdit95, SpeedButton44}, std::pair<TDBEdit*, TSpeedButton*>{DBEdit96, b_OcorrenciaPagar},
                         std::pair<TDBEdit*, TSpeedButton*>{DBEdit97, b_EspeciedebitoComissao}}) {
    // Each of the three is judged alone: one filled code leaves the empty ones open.
    const bool livre = edit->Text().isEmpty();
    corDeEdicao(edit, livre);
    b->setEnabled(livre);
  }
}

// Finds an account's key by its number within one company, as the same number may exist in
// another. It returns 0 when there is no row, so callers must treat 0 as not found. If several
// rows match, the first one counts.
double TF_ParametrosVendaDetalhe::retornaContaCorrente(double P_Empresa, const QString& P_NumeroConta) {
  zorda::data::Query q(&Global_Library->DBXConnection);
  q.sql().setText(sql::kContaCorrente);
  q.paramByName(QStringLiteral("NUMERO_CONTA")).setAsString(P_NumeroConta);
  q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(P_Empresa);
  q.open();
  return q.isEmpty() ? 0 : q.field(0).asFloat();
}

}  // namespace zorda::salesparams
