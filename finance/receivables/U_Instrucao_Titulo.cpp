/*
 * Attaches collection instructions to open receivable titles: the choices gather as rows of the
 * in-memory M_Instrucao, and confirming writes them to ZORDA_FIN.INSTRUCAO_TITULO. The title list
 * comes from Q_Titulo; adding turns selected titles into pending rows, with the detail dialog
 * editing the row still open for insertion. On its own the screen builds its query from the
 * filters and commits, while for a goods return it runs the wizard's query inside the caller's
 * transaction and links what it writes to the return. modoDevolucao tells the two apart, so its
 * flag must be set before the screen is shown.
 */
#include "finance/receivables/U_Instrucao_Titulo.h"
#include "platform/data/currency.h"
#include "platform/engine/exact.h"

#include "finance/receivables/U_Recebimento_Titulo.h"
#include "sales/returns/InstrucaoDevolucao.h"
#include "sales/returns/U_DevolucaoMercadoriaAssistente.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/formatsettings.h"
#include "platform/data/query.h"
#include "platform/printing/displayformat.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace zorda::finance::receivables {

using namespace zorda::framework;
using zorda::framework::novaQuery;

// Reads the account together with its agency and bank in one join. When no row matches, the object
// is emptied instead of keeping the previous account, so a caller tells success from failure by a
// sequential above zero, as ConfereContaCorrente does.
void TContaCorrente::carregaDados(double sequencial) {
  auto q = novaQuery(QStringLiteral("SELECT C.NUMERO_CONTA, C.NOME, B.CODIGO_BANCO, B.NOME NOME_BANCO, A.NUMERO_AGENCIA, A.NOME NOME_AGENCIA"
                                    " FROM ZORDA_FIN.CONTA_CORRENTE C, ZORDA_FIN.AGENCIA A, ZORDA_FIN.BANCO B"
                                    " WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA AND B.CODIGO_BANCO = A.CODIGO_BANCO"
                                    " AND C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL"));
  q->paramByName(QStringLiteral("SEQUENCIAL")).setValue(sequencial);
  q->open();
  if (q->isEmpty()) {
    limpaDados();
    return;
  }
  sequencialContaCorrente = sequencial;
  numeroConta = q->field(0).asFloat();
  descricaoConta = q->field(1).asString();
  codigoBanco = q->field(2).asFloat();
  nomeBanco = q->field(3).asString();
  codigoAgencia = q->field(4).asString();
  nomeAgencia = q->field(5).asString();
}

void TContaCorrente::limpaDados() {
  sequencialContaCorrente = numeroConta = codigoBanco = 0;
  descricaoConta.clear();
  nomeBanco.clear();
  codigoAgencia.clear();
  nomeAgencia.clear();
}

QString mensagemPermissaoInstrucao(const QString& usuario, const QString& descricao) {
  return QStringLiteral("Operação não permitida! Usuário: \"") + usuario + QStringLiteral("\", não tem permissão na instrução de cobrança: \"") +
         descricao + QStringLiteral("\".  Por favor, verifique");
}

// The database package decides for the connected user. A result other than 1, or a query that
// brings no row, counts as no permission.
bool permissaoInstrucao(double codigo) {
  auto q = novaQuery(QStringLiteral("SELECT ZORDA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(:CODIGO) FROM DUAL"));
  q->paramByName(QStringLiteral("CODIGO")).setValue(codigo);
  q->open();
  return !q->isEmpty() && q->field(0).asInteger() == 1;
}

// Turns the instruction's kind into the state of the complement edit. Without a complement the row
// just gets "."; "D" gets a date mask, "V" shows "." and cannot be typed over, and another kind is
// enabled with no mask set here, which is how an "N" reaches the numeric check in B_OKClick.
PreparoComplemento preparoComplemento(const QString& tipo, bool temComplemento) {
  PreparoComplemento p;
  if (!temComplemento) {
    p.ponto = true;
    return p;
  }
  p.habilitado = true;
  if (tipo == QStringLiteral("D"))
    p.mascara = QStringLiteral("99/99/0000");
  else if (tipo == QStringLiteral("V")) {
    p.ponto = true;
    p.somenteLeitura = true;
  }
  return p;
}

// The three words become LIKE patterns in linhaPesquisa, while the symbols are copied into the SQL
// as they stand. A new entry must therefore be a comparison the database accepts or get its own
// branch there. cb_Operador shows this same list, in this order, and FormShow selects the first
// entry.
const QStringList& operadoresPesquisa() {
  static const QStringList operadores = {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                                         QStringLiteral("="),        QStringLiteral("<"),        QStringLiteral("<="),
                                         QStringLiteral(">"),        QStringLiteral(">="),       QStringLiteral("<>")};
  return operadores;
}

// Builds the WHERE line of a search and the value bound to it. Column "Numero", operator
// "Contendo", case "Maiúsculas" and text " ab1 " give the line WHERE "Numero" LIKE :VALOR_PESQUISA
// with the value %AB1%; with the operator ">=" the line ends in >= :VALOR_PESQUISA and the value
// is AB1.
LinhaPesquisa linhaPesquisa(const QStringList& colunas, const QString& coluna, const QString& operador, const QString& caixa,
                            const QString& texto) {
  LinhaPesquisa r;
  // Column and operator become part of the SQL text, so they have to be found in the known lists.
  // If either is not, the line stays empty and the search runs without a condition; filtroPesquisa
  // reads that emptiness as "no value to bind".
  if (!colunas.contains(coluna) || !operadoresPesquisa().contains(operador))
    return r;
  QString valor = texto;
  if (caixa == QStringLiteral("Maiúsculas"))
    valor = valor.toUpper();
  else if (caixa == QStringLiteral("Minúsculas"))
    valor = valor.toLower();
  // Trimming comes before the wildcards are added. Done afterwards, the blanks of " ab " would
  // stay inside the pattern and "% ab %" would miss a plain "ab".
  valor = valor.trimmed();
  QString predicado = QStringLiteral("LIKE :VALOR_PESQUISA");
  if (operador == QStringLiteral("Contendo"))
    valor = QLatin1Char('%') + valor + QLatin1Char('%');
  else if (operador == QStringLiteral("Iniciado"))
    valor += QLatin1Char('%');
  else if (operador == QStringLiteral("Finalizado"))
    valor.prepend(QLatin1Char('%'));
  else
    predicado = operador + QStringLiteral(" :VALOR_PESQUISA");
  QString nome = coluna;
  nome.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  r.linha = QStringLiteral("WHERE \"") + nome + QStringLiteral("\" ") + predicado;
  r.valor = valor;
  return r;
}

MultaMora multaMoraDaEspecie(double valor, double percentualMoraDiaria, double multa, const QString& calculoMora,
                             const QString& calculoMulta) {
  // The percentages of the title's value are taken on the decimals (0.5 % of 2.01 is 0.01005 a day),
  // left for the columns' scales to round as they store them.
  const auto porCento = [valor](double percentual) {
    // The factor 0.01 enters as an exact decimal (1 unit at 2 places), and the conversion to
    // double waits until both products are done: 2 % of 350 is 350 x 2 x 0.01 = 7.
    return (ora::Exact::fromNumber(valor) * ora::Exact::fromNumber(percentual) * ora::Exact::fromUnits(1, 2))
        .toDouble();
  };
  MultaMora r;
  // The two settings are compared without regard to case and independently of each other. For a
  // title of 350.00 with a daily rate of 0.2 and a fine of 2, METODO_C leaves the rate at 0.2 and
  // makes the fine 7.00; another setting, or an empty one, makes the rate 0.70 and leaves the fine
  // at 2.
  r.mora = calculoMora.toUpper() == QStringLiteral("METODO_C") ? percentualMoraDiaria : porCento(percentualMoraDiaria);
  r.multa = calculoMulta.toUpper() == QStringLiteral("METODO_C") ? porCento(multa) : multa;
  return r;
}

double Truncar(double valor) { return zorda::data::centavosTruncar(valor).toDouble(); }

// Names the column of ZORDA_FIN.PARAMETROS that holds the instruction code for a return, in one
// variant for an electronic species and one for the rest. A modality with no branch here, such as
// 3, gives an empty name, and ed_EspecieExit then leaves the instruction as it is.
QString colunaInstrucaoDevolucao(const zorda::sales::returns::DevolucaoEmAndamento& d, bool eletronica) {
  const int tipo = d.modalidade_devolucao;
  QString coluna;
  // This test comes first because modality 0 also appears in the branches below: with quebra_peso
  // set, it takes the CLASSIFICACAO columns whatever its extension. Modality 0 without quebra_peso
  // and with extension 0 goes on to the PARCIAL columns, and with extension 1 to the INTEGRAL
  // ones.
  if ((tipo == 0 && d.quebra_peso) || tipo == 6)
    coluna = eletronica ? QStringLiteral("CLASSIFICACAO_COM_ENVIO") : QStringLiteral("CLASSIFICACAO_SEM_ENVIO");
  else if ((tipo == 0 || tipo == 1) && d.extensao_devolucao == 0)
    coluna = eletronica ? QStringLiteral("CODIGO_INSTRUCAO_PARCIAL") : QStringLiteral("INSTRUCAO_PARCIAL_DEPOSITO");
  else if (tipo == 0 || tipo == 1)
    coluna = eletronica ? QStringLiteral("CODIGO_INSTRUCAO_INTEGRAL") : QStringLiteral("INSTRUCAO_INTEGRAL_DEPOSITO");
  if (tipo == 8)
    coluna = eletronica ? QStringLiteral("DEVOLUCAO_OUTRA_VENDA_C_ENVIO") : QStringLiteral("DEVOLUCAO_OUTRA_VENDA_S_ENVIO");
  return coluna;
}

namespace {

// The running total of the pending rows as the exact sum of their amounts.
double somaExata(double total, double valor) { return (ora::Exact::fromNumber(total) + ora::Exact::fromNumber(valor)).toDouble(); }

// Amounts arrive as doubles and are turned into exact decimals before they are added or
// subtracted, so that binary remainders do not decide a comparison or reach the text of a
// complement.
ora::Exact decimal(double v) { return ora::Exact::fromNumber(v); }
// Rounds half up to two decimals and hands back an integer, which lets amounts be compared with ==
// and >= without a tolerance: 150.004 and 150.00 compare as equal.
qint64 centavos(const ora::Exact& v) { return zorda::data::Currency::fromExact(v, zorda::data::Currency::Rounding::HalfUp, 2).scaled() / 100; }
qint64 centavos(double v) { return centavos(decimal(v)); }

// Two decimals, the given decimal separator, no grouping.
QString duasCasas(const ora::Exact& v, QChar separador) {
  return zorda::data::formatDecimal(v, QStringLiteral("0.00"), separador);
}
QString duasCasas(double v, QChar separador) { return duasCasas(decimal(v), separador); }

// A plain number: the cents kept, no trailing zeros.
QString numeroSimples(const ora::Exact& v, QChar separador) {
  // The text has its two decimals at this point, so trimming zeros stops at the separator at the
  // latest and never reaches the integer part: "100,00" becomes "100," and then "100", "12,50"
  // becomes "12,5", and zero ends as "0".
  QString t = duasCasas(v, separador);
  while (t.endsWith(QLatin1Char('0')))
    t.chop(1);
  if (t.endsWith(separador))
    t.chop(1);
  return t;
}
QString numeroSimples(double v, QChar separador) { return numeroSimples(decimal(v), separador); }

}  // namespace

// Works out the amount written as the complement of a return's instruction, as text with the given
// separator and no grouping. The composition "O" is tested first and overrides the rest; then a
// return whose pedido_agrupado is not 1 and one where it is 1 follow separate limits, the first
// held to the title's open amount and the second to its value less the abatement.
QString complementoDevolucao(const zorda::sales::returns::DevolucaoEmAndamento& d, double valorAberto, double valor, double abatimento,
                             QChar separador) {
  if (d.composicao == u"O")
    return numeroSimples(Truncar(d.desconto_sobrepreco), separador);
  if (d.pedido_agrupado != 1) {
    if (d.extensao_devolucao == 1 || d.modalidade_devolucao == 3 || d.modalidade_devolucao == 6) {
      // The amount asked for is capped at what is still open on the title. With a discount total
      // of 100.00 and 5.50 of ICMS ST, x is 105.50: an open amount of 200.00 gives "105,50", and
      // one of 80.00 gives "80".
      const ora::Exact x = decimal(d.total_desconto_2) + decimal(d.total_valor_icms_st);
      // Two decimals and no thousands separators, so that the numeric check and to_number read it.
      if (centavos(valorAberto) >= centavos(x))
        return duasCasas(x, separador);
      return numeroSimples(valorAberto, separador);
    }
    return numeroSimples(d.total_geral, separador);
  }
  // Abatement and return together may not exceed the title's value. For a value of 100, an
  // abatement of 10 and a return of 95, 105 is more than 100, so the complement is the remaining
  // 90; with a return of 60 it stays 60.
  if (centavos(decimal(abatimento) + decimal(d.total_desconto)) > centavos(valor))
    return numeroSimples(decimal(valor) - decimal(abatimento), separador);
  return numeroSimples(d.total_desconto, separador);
}

LibraryGlobal<TF_Instrucao_Titulo> F_Instrucao_Titulo;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

const char* const kAtencao = ".:: Atenção ::.";

// The open titles of the list; the period variants add their date condition.
const char* const kTitulos =
    "SELECT T.SEQUENCIAL_TITULO_RECEBER \"Chave\", T.NUMERO_TITULO \"Numero\", T.CODIGO_EMPRESA \"Codigo Empresa\",\n"
    "       T.CODIGO_ESPECIE \"Especie\", T.DESCRICAO_TITULO \"Favorecido\", T.DATA_VENCIMENTO \"Vencimento\", T.VALOR \"Valor\",\n"
    "       T.CODIGO_CLIENTE \"Codigo Cliente\", T.DATA_EMISSAO \"Data Emissão\", T.ORIGEM \"Origem\", T.CODIGO_BANCO \"Codigo Banco\",\n"
    "       T.ABATIMENTO, T.NUMERO_TITULO_BANCO, T.SEQUENCIAL_BORDERO \"Borderô\",\n"
    "       ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO\n"
    "  FROM ZORDA_FIN.V_TITULO_RECEBER T\n"
    " WHERE T.DATA_BAIXA IS NULL\n"
    "   AND T.codigo_empresa = decode(:empresa,0,T.codigo_empresa,:empresa)\n"
    "   AND t.codigo_empresa_local = decode(:codigo_empresa_local,0,t.codigo_empresa_local,:codigo_empresa_local)";

// Open titles reached through their orders' ROMANEIO rows that have a DATA_BAIXA, limited to
// species that go to bank remittance and have no remittance-generating instruction yet. DISTINCT
// is needed because a title related to several orders or items would come back once for each. The
// column aliases must match those of kTitulos, since the grid, the search and the pending rows
// read them by name.
const char* const kPastasFechadas =
    "SELECT DISTINCT T.SEQUENCIAL_TITULO_RECEBER \"Chave\", T.NUMERO_TITULO \"Numero\", T.CODIGO_EMPRESA \"Codigo Empresa\",\n"
    "       E.CODIGO_ESPECIE \"Especie\", SUBSTR(ZORDA_FIN.DESCRICAO_TITULO_RECEBER(T.SEQUENCIAL_TITULO_RECEBER),0,40) \"Favorecido\",\n"
    "       T.DATA_VENCIMENTO \"Vencimento\", T.VALOR \"Valor\", T.CODIGO_CLIENTE \"Codigo Cliente\", T.DATA_EMISSAO \"Data Emissão\",\n"
    "       T.ORIGEM \"Origem\", T.CODIGO_BANCO \"Codigo Banco\", T.ABATIMENTO, T.NUMERO_TITULO_BANCO, T.SEQUENCIAL_BORDERO \"Borderô\",\n"
    "       ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO\n"
    "  FROM ZORDA_FIN.TITULO_RECEBER T, ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER R, ZORDA_VEN.ITEM_ROMANEIO I, ZORDA_VEN.ROMANEIO RO,\n"
    "       ZORDA_FIN.ESPECIE_TITULO E, ZORDA_FIN.ESPECIE_COBRANCA EC\n"
    " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
    "   AND I.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO\n"
    "   AND RO.SEQUENCIAL_ROMANEIO = I.SEQUENCIAL_ROMANEIO\n"
    "   AND RO.DATA_BAIXA IS NOT NULL\n"
    "   AND T.DATA_BAIXA IS NULL\n"
    "   AND E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO AND E.REMESSA_BANCARIA = 1\n"
    "   AND EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA AND EC.TIPO = 'CO'\n"
    "   AND T.codigo_empresa = decode(:empresa,0,T.codigo_empresa,:empresa)\n"
    "   AND t.codigo_empresa_local = decode(:codigo_empresa_local,0,t.codigo_empresa_local,:codigo_empresa_local)\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZORDA_FIN.INSTRUCAO_TITULO IT, ZORDA_FIN.INSTRUCAO_COBRANCA IC\n"
    "                    WHERE IT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
    "                      AND IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA AND IC.GERA_REMESSA = 1)";

void mensagem(const QString& t, TMsgDlgType tipo) { MessageDlg(t, tipo, TMsgDlgBtn::mbOK); }

// A message box with the caption of the account checks.
void atencao(const QString& t, int icone) { MessageBox(t, texto(kAtencao), MB_OK | icone); }

// Gives an edit the F3 shortcut to its lookup button. The key is zeroed before the click so that
// it is not processed again after the lookup, and a disabled button leaves the key untouched. The
// lambda keeps a plain pointer to the button, so the button must live as long as the edit.
void f3(TEdit* e, TSpeedButton* b) {
  e->OnKeyDown = [b](TComponent*, int& key, Qt::KeyboardModifiers) {
    if (key == VK_F3 && b->isEnabled()) {
      key = 0;
      b->Click();
    }
  };
}

double numero(const QString& t, bool* ok = nullptr) { return t.trimmed().toDouble(ok); }

// The workstation's form of numbers (the library's decimal separator, set at start).
zorda::data::FormatSettings formatoEstacao() {
  // Without the library module, its application or its settings, the defaults of FormatSettings
  // stand, so the screen can still format its total.
  zorda::data::FormatSettings fs;
  if (DataModule_Library && DataModule_Library->application() && DataModule_Library->application()->settings())
    fs.decimalSeparator = DataModule_Library->application()->settings()->decimalSeparator;
  // The grouping mark is derived as the opposite of the decimal one, which keeps the two from ever
  // being the same character.
  fs.thousandSeparator = fs.decimalSeparator == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
  return fs;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The detail dialog.

TF_Instrucao_Titulo_Detalhe::TF_Instrucao_Titulo_Detalhe(TComponent* owner, TF_Instrucao_Titulo* tela)
    : TFilter(owner, QStringLiteral("F_Instrucao_Titulo_Detalhe")), tela_(tela) {
  setCaption(texto("Detalhes Instrução"));
  auto* g = new QGridLayout(ClientArea);
  DBDateEdit_Data = new TcxDateEdit(this, ClientArea, QStringLiteral("DBDateEdit_Data"));
  DBDateEdit_Data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  // The date is shown but not typed: FormShow fills it with the server's date and B_OKClick copies
  // it to the pending row.
  DBDateEdit_Data->setEnabled(false);
  DBEdit_Complemento = new TMaskEdit(this, ClientArea, QStringLiteral("DBEdit_Complemento"));
  // 30 is also the size of COMPLEMENTO in M_Instrucao, so what fits in the edit fits in the row.
  DBEdit_Complemento->setMaxLength(30);
  DBMemo_Observacao = new TMemo(this, ClientArea, QStringLiteral("DBMemo_Observacao"));
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("lbl_Data"), QStringLiteral("Data")), 0, 0);
  g->addWidget(DBDateEdit_Data, 0, 1);
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("lbl_Complemento"), QStringLiteral("Complemento")), 1, 0);
  g->addWidget(DBEdit_Complemento, 1, 1);
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("lbl_Observacao"), texto("Observação")), 2, 0);
  g->addWidget(DBMemo_Observacao, 2, 1);
}

TF_Instrucao_Titulo_Detalhe::~TF_Instrucao_Titulo_Detalhe() { destroyComponents(); }

// The dialog works on the current row of the screen's M_Instrucao, which b_AdicionaClick has
// already appended and left open. Whatever the caller put there beforehand, such as "." or the
// amount of a return, is what the user sees as the starting text.
void TF_Instrucao_Titulo_Detalhe::FormShow(TComponent* Sender) {
  TFilter::FormShow(Sender);
  DBDateEdit_Data->setDate(RetornaDataServidor().date());
  zorda::data::MemTable& m = tela_->M_Instrucao;
  DBEdit_Complemento->setText(m.fieldByName(QStringLiteral("COMPLEMENTO")).asString());
  DBMemo_Observacao->setText(m.fieldByName(QStringLiteral("OBSERVACAO")).asString());
  // The edit can be disabled or read-only, depending on preparoComplemento; focus moves to it just
  // when there is something to type.
  if (DBEdit_Complemento->isEnabled() && !DBEdit_Complemento->isReadOnly())
    DBEdit_Complemento->setFocus();
}

// Checks the complement by the kind of the instruction typed on the screen, then copies the three
// edits to the pending row. The row is written after the checks have passed, so a refused value
// changes nothing in it, and the dialog stays open with the focus back on the edit. The row is not
// posted here; that is left to b_AdicionaClick.
void TF_Instrucao_Titulo_Detalhe::B_OKClick(TComponent*) {
  const QString tipo = tela_->tipoComplemento();
  const QString complemento = DBEdit_Complemento->text();
  if (tipo == QStringLiteral("D")) {
    // The complement is a date as the database reads one (dd/mm/yyyy): 31/02 is no date.
    const QDate d = QDate::fromString(complemento.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) {
      mensagem(texto("Data inválida. Por favor, verifique!"), TMsgDlgType::mtError);
      DBEdit_Complemento->setFocus();
      return;
    }
  } else if (tipo == QStringLiteral("N")) {
    // Read as the workstation writes numbers.
    const std::optional<double> lido = formatoEstacao().textToFloat(complemento.trimmed());
    // Text that cannot be read as a number is raised as an exception rather than shown as a
    // message, and it leaves before the row or the modal result is touched.
    if (!lido)
      throw std::runtime_error(QStringLiteral("'%1' is not a valid floating point value").arg(complemento).toStdString());
    const double v = *lido;
    if (v < 0) {
      mensagem(texto("Não são permitidos valores negativos!"), TMsgDlgType::mtError);
      DBEdit_Complemento->setFocus();
      return;
    }
  }
  zorda::data::MemTable& m = tela_->M_Instrucao;
  m.fieldByName(QStringLiteral("DATA")).setValue(QDateTime(DBDateEdit_Data->date(), QTime()));
  m.fieldByName(QStringLiteral("COMPLEMENTO")).setValue(complemento);
  // The cut at 1024 matches the size of OBSERVACAO in M_Instrucao; the memo itself sets no limit.
  m.fieldByName(QStringLiteral("OBSERVACAO")).setValue(DBMemo_Observacao->Text().left(1024));
  setModalResult(mrOk);
}

void TF_Instrucao_Titulo_Detalhe::B_CancelaClick(TComponent*) { setModalResult(mrCancel); }

// ---------------------------------------------------------------------------------------------------
// The batch screen.

TF_Instrucao_Titulo::TF_Instrucao_Titulo(TComponent* owner) : TF_Single_Form(owner, QStringLiteral("F_Instrucao_Titulo")) {
  setCaption(texto("Instruções"));
  B_Confirmar = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Confirmar"), QStringLiteral("&Confirmar"));
  B_Confirmar->setToolTip(texto("Confirmar operação"));
  ToolBar1->addControl(B_Confirmar);
  B_Confirmar->OnClick = [this](TComponent* s) { B_ConfirmarClick(s); };

  // The form can be built without the library module; the two queries then have no connection.
  zorda::data::Connection* c = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  Q_Titulo.setConnection(c);
  Q_Auxiliar.setConnection(c);
  Q_Titulo.sql().setText(QString::fromUtf8(kTitulos));

  using zorda::data::FieldType;
  // The pending list lives in memory until the confirmation. Its last columns are not on the grid
  // but drive B_ConfirmarClick: a null ID_ESPECIE_COBRANCA means no change of species, and an
  // empty SEQUENCIAL_CONTA_CORRENTE is written as a null account.
  M_Instrucao.addField(FieldType::Float, QStringLiteral("SEQUENCIAL_TITULO_RECEBER"));
  M_Instrucao.addField(FieldType::String, QStringLiteral("NUMERO_TITULO"), 30);
  M_Instrucao.addField(FieldType::String, QStringLiteral("NUMERO_TITULO_BANCO"), 30);
  M_Instrucao.addField(FieldType::DateTime, QStringLiteral("DATA_VENCIMENTO"));
  M_Instrucao.addField(FieldType::Float, QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral(",0.00"));
  M_Instrucao.addField(FieldType::String, QStringLiteral("FAVORECIDO"), 40);
  M_Instrucao.addField(FieldType::Float, QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"));
  M_Instrucao.addField(FieldType::DateTime, QStringLiteral("DATA"));
  M_Instrucao.addField(FieldType::Float, QStringLiteral("USUARIO"));
  M_Instrucao.addField(FieldType::String, QStringLiteral("COMPLEMENTO"), 30);
  M_Instrucao.addField(FieldType::String, QStringLiteral("DESCRICAO_INSTRUCAO"), 40);
  M_Instrucao.addField(FieldType::Float, QStringLiteral("ID_ESPECIE_COBRANCA"));
  M_Instrucao.addField(FieldType::String, QStringLiteral("OBSERVACAO"), 1024);
  M_Instrucao.addField(FieldType::Float, QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"));
  M_Instrucao.createDataSet();

  auto* layout = new QVBoxLayout(ClientArea);
  auto* g = new QGridLayout;
  layout->addLayout(g);
  auto rotulo = [this](const char* nome, const char* t) { return new TLabel(this, ClientArea, QLatin1String(nome), texto(t)); };
  auto botao = [this](const char* nome, const char* t) { return new TSpeedButton(this, ClientArea, QLatin1String(nome), texto(t)); };
  int linha = 0;
  cb_Empresa = new TComboBox(this, ClientArea, QStringLiteral("cb_Empresa"));
  g->addWidget(rotulo("lblEmpresa", "Empresa"), linha, 0);
  g->addWidget(cb_Empresa, linha++, 1, 1, 3);
  ed_Instrucao = new TEdit(this, ClientArea, QStringLiteral("ed_Instrucao"));
  b_Instrucao = botao("b_Instrucao", "...");
  lbl_Instrucao = rotulo("lbl_Instrucao", "< Nenhum >");
  g->addWidget(rotulo("lblInstrucao", "Instrução"), linha, 0);
  g->addWidget(ed_Instrucao, linha, 1);
  g->addWidget(b_Instrucao, linha, 2);
  g->addWidget(lbl_Instrucao, linha++, 3);
  ed_Especie = new TEdit(this, ClientArea, QStringLiteral("ed_Especie"));
  b_Especie = botao("b_Especie", "...");
  lbl_Especie = rotulo("lbl_Especie", "< Nenhum >");
  g->addWidget(rotulo("lblEspecie", "Espécie Cobrança"), linha, 0);
  g->addWidget(ed_Especie, linha, 1);
  g->addWidget(b_Especie, linha, 2);
  g->addWidget(lbl_Especie, linha++, 3);
  // Species starts disabled and is opened by ed_InstrucaoExit for an instruction that calls for
  // one. b_AdicionaClick reads this enabled state as "the instruction changes the species", so it
  // is more than a matter of looks.
  ed_Especie->setEnabled(false);
  b_Especie->setEnabled(false);

  Panel_Conta = new TPanel(this, ClientArea, QStringLiteral("Panel_Conta"));
  auto* pc = new QGridLayout(Panel_Conta);
  ed_EmpresaLocal = new TEdit(this, Panel_Conta, QStringLiteral("ed_EmpresaLocal"));
  b_EmpresaLocal = new TSpeedButton(this, Panel_Conta, QStringLiteral("b_EmpresaLocal"), QStringLiteral("..."));
  lbl_EmpresaLocal = new TLabel(this, Panel_Conta, QStringLiteral("lbl_EmpresaLocal"), QString());
  ed_Conta = new TEdit(this, Panel_Conta, QStringLiteral("ed_Conta"));
  b_Conta = new TSpeedButton(this, Panel_Conta, QStringLiteral("b_Conta"), QStringLiteral("..."));
  lbl_Conta = new TLabel(this, Panel_Conta, QStringLiteral("lbl_Conta"), QString());
  lbl_Banco = new TLabel(this, Panel_Conta, QStringLiteral("lbl_Banco"), QString());
  lbl_Agencia = new TLabel(this, Panel_Conta, QStringLiteral("lbl_Agencia"), QString());
  pc->addWidget(new TLabel(this, Panel_Conta, QStringLiteral("lblLocal"), QStringLiteral("Local")), 0, 0);
  pc->addWidget(ed_EmpresaLocal, 0, 1);
  pc->addWidget(b_EmpresaLocal, 0, 2);
  pc->addWidget(lbl_EmpresaLocal, 0, 3);
  pc->addWidget(new TLabel(this, Panel_Conta, QStringLiteral("lblConta"), QStringLiteral("Conta Corrente")), 1, 0);
  pc->addWidget(ed_Conta, 1, 1);
  pc->addWidget(b_Conta, 1, 2);
  pc->addWidget(lbl_Conta, 1, 3);
  pc->addWidget(lbl_Banco, 2, 3);
  pc->addWidget(lbl_Agencia, 3, 3);
  g->addWidget(Panel_Conta, linha++, 0, 1, 4);
  // The account panel stays hidden until ed_EspecieExit meets a species of type "CO". Its
  // visibility is also a condition: while hidden, the local company is not used as a filter and no
  // account is checked or recorded.
  Panel_Conta->hide();

  auto* filtros = new QHBoxLayout;
  layout->addLayout(filtros);
  cb_Periodo = new TCheckBox(this, ClientArea, QStringLiteral("cb_Periodo"), texto("Período"));
  de_Inicial = new TcxDateEdit(this, ClientArea, QStringLiteral("de_Inicial"));
  de_Final = new TcxDateEdit(this, ClientArea, QStringLiteral("de_Final"));
  rb_Vencimento = new TRadioButton(this, ClientArea, QStringLiteral("rb_Vencimento"), QStringLiteral("Vencimento"));
  rb_Emissao = new TRadioButton(this, ClientArea, QStringLiteral("rb_Emissao"), texto("Emissão"));
  rb_Vencimento->setChecked(true);
  cb_PastasFechadas = new TCheckBox(this, ClientArea, QStringLiteral("cb_PastasFechadas"), texto("Todos os Títulos de Pastas Fechadas"));
  cb_Especie = new TCheckBox(this, ClientArea, QStringLiteral("cb_Especie"), texto("Espécie"));
  ed_EspecieTitulo = new TEdit(this, ClientArea, QStringLiteral("ed_EspecieTitulo"));
  b_EspecieTitulo = botao("b_EspecieTitulo", "...");
  lbl_EspecieTitulo = rotulo("lbl_EspecieTitulo", "");
  for (QWidget* w : std::initializer_list<QWidget*>{cb_Periodo, de_Inicial, de_Final, rb_Vencimento, rb_Emissao, cb_PastasFechadas, cb_Especie,
                                                    ed_EspecieTitulo, b_EspecieTitulo, lbl_EspecieTitulo})
    filtros->addWidget(w);
  // These controls belong to the period and closed-folder options and appear when their check box
  // is ticked.
  for (QWidget* w : std::initializer_list<QWidget*>{de_Inicial, de_Final, rb_Vencimento, rb_Emissao, cb_Especie, ed_EspecieTitulo, b_EspecieTitulo,
                                                    lbl_EspecieTitulo})
    w->hide();
  for (auto* d : {de_Inicial, de_Final})
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  cb_Periodo->OnClick = [this](TComponent*) { cb_PeriodoClick(); };
  cb_PastasFechadas->OnClick = [this](TComponent*) { cb_PastasFechadasClick(); };
  cb_Especie->OnClick = [this](TComponent*) { cb_EspecieClick(); };

  auto* pesquisa = new QHBoxLayout;
  layout->addLayout(pesquisa);
  cb_Campo = new TComboBox(this, ClientArea, QStringLiteral("cb_Campo"));
  cb_Operador = new TComboBox(this, ClientArea, QStringLiteral("cb_Operador"));
  cb_Operador->setItems(operadoresPesquisa());
  cb_Caixa = new TComboBox(this, ClientArea, QStringLiteral("cb_Caixa"));
  cb_Caixa->setItems({texto("Maiúsculas"), texto("Minúsculas"), texto("Idêntico")});
  cb_Caixa->setItemIndex(0);
  ed_Pesquisa = new TEdit(this, ClientArea, QStringLiteral("ed_Pesquisa"));
  b_Pesquisar = botao("b_Pesquisar", "&Pesquisar");
  b_PesquisarIncluir = botao("b_PesquisarIncluir", "Pesquisar e &Incluir");
  b_SelecionarTodos = botao("b_SelecionarTodos", "Selecionar &Todos");
  for (QWidget* w : std::initializer_list<QWidget*>{cb_Campo, cb_Operador, cb_Caixa, ed_Pesquisa, b_Pesquisar, b_PesquisarIncluir, b_SelecionarTodos})
    pesquisa->addWidget(w);

  DBGrid_Titulo = new TDBGrid(this, ClientArea, QStringLiteral("DBGrid_Titulo"));
  DBGrid_Titulo->setDataSource(&DS_Titulo);
  TColumn valor = readOnlyColumn("Valor", "Valor", 90);
  valor.DisplayFormat = QStringLiteral(",0.00");
  DBGrid_Titulo->setColumns({readOnlyColumn("Codigo Empresa", "Empresa", 50), readOnlyColumn("Chave", "Chave", 60),
                             readOnlyColumn("Especie", "Esp.", 40), readOnlyColumn("Numero", "Número", 90),
                             readOnlyColumn("NUMERO_TITULO_BANCO", "No Titulo Banco", 90), readOnlyColumn("Favorecido", "Favorecido", 200),
                             readOnlyColumn("Vencimento", "Vencimento", 80), valor});
  DBGrid_Titulo->ReadOnly = true;
  // Several titles can be selected so that one instruction, with one pass through the dialog, is
  // added to them all.
  DBGrid_Titulo->setMultiSelect(true);
  DBGrid_Titulo->OnTitleClick = [this](TComponent*, int coluna) { ordenaTitulos(coluna); };
  layout->addWidget(DBGrid_Titulo);

  auto* botoes = new QHBoxLayout;
  layout->addLayout(botoes);
  b_Adiciona = botao("b_Adiciona", "&Adiciona");
  b_Remove = botao("b_Remove", "&Remove");
  lbl_Total = rotulo("lbl_Total", "0.00");
  botoes->addWidget(b_Adiciona);
  botoes->addWidget(b_Remove);
  botoes->addWidget(rotulo("lblTotal", "Total"));
  botoes->addWidget(lbl_Total);

  DBGrid_Instrucao = new TDBGrid(this, ClientArea, QStringLiteral("DBGrid_Instrucao"));
  DBGrid_Instrucao->setDataSource(&DS_Instrucao);
  TColumn valorPendente = readOnlyColumn("VALOR", "Valor", 90);
  valorPendente.DisplayFormat = QStringLiteral(",0.00");
  DBGrid_Instrucao->setColumns({readOnlyColumn("SEQUENCIAL_TITULO_RECEBER", "Chave", 60), readOnlyColumn("NUMERO_TITULO", "Número", 90),
                                readOnlyColumn("NUMERO_TITULO_BANCO", "No Título Banco", 90), readOnlyColumn("DATA_VENCIMENTO", "Vencimento", 80),
                                valorPendente, readOnlyColumn("DESCRICAO_INSTRUCAO", "Instrução", 160),
                                readOnlyColumn("COMPLEMENTO", "Complemento", 100), readOnlyColumn("OBSERVACAO", "Observação", 200)});
  DBGrid_Instrucao->ReadOnly = true;
  layout->addWidget(DBGrid_Instrucao);

  // Insert adds, Ctrl+Delete removes (the grids' pop-up shortcuts).
  auto teclas = [this](TComponent*, int, int& key) {
    const bool ctrl = QGuiApplication::keyboardModifiers() & Qt::ControlModifier;
    // Insert stands for adding, and Delete counts only with Ctrl held, so a lone Delete does not
    // drop a pending row. The key is consumed only if the matching button is enabled.
    TSpeedButton* b = key == VK_INSERT ? b_Adiciona : key == VK_DELETE && ctrl ? b_Remove : nullptr;
    if (b && b->isEnabled()) {
      key = 0;
      b->Click();
    }
  };
  DBGrid_Titulo->OnCellKeyDown = teclas;
  DBGrid_Instrucao->OnCellKeyDown = teclas;

  b_Instrucao->OnClick = [this](TComponent* s) { b_InstrucaoClick(s); };
  b_Especie->OnClick = [this](TComponent* s) { b_EspecieClick(s); };
  b_EmpresaLocal->OnClick = [this](TComponent* s) { b_EmpresaLocalClick(s); };
  b_Conta->OnClick = [this](TComponent* s) { b_ContaClick(s); };
  b_EspecieTitulo->OnClick = [this](TComponent* s) { b_EspecieTituloClick(s); };
  b_Pesquisar->OnClick = [this](TComponent* s) { b_PesquisarClick(s); };
  b_PesquisarIncluir->OnClick = [this](TComponent* s) { b_PesquisarIncluirClick(s); };
  b_SelecionarTodos->OnClick = [this](TComponent* s) { b_SelecionarTodosClick(s); };
  b_Adiciona->OnClick = [this](TComponent* s) { b_AdicionaClick(s); };
  b_Remove->OnClick = [this](TComponent* s) { b_RemoveClick(s); };
  f3(ed_Instrucao, b_Instrucao);
  f3(ed_Especie, b_Especie);
  f3(ed_EspecieTitulo, b_EspecieTitulo);
  f3(ed_EmpresaLocal, b_EmpresaLocal);
  f3(ed_Conta, b_Conta);
  // Leaving a field validates it and fills its label, and the lookup buttons call the same
  // routines after setting the text, so typed and chosen codes pass through the same checks.
  ed_Instrucao->OnExit = [this](TComponent*) { ed_InstrucaoExit(); };
  ed_Especie->OnExit = [this](TComponent*) { ed_EspecieExit(); };
  ed_EmpresaLocal->OnExit = [this](TComponent*) { ConfereEmpresaLocal(); };
  ed_Conta->OnExit = [this](TComponent*) { ConfereContaCorrente(false); };
  ed_EspecieTitulo->OnExit = [this](TComponent*) {
    lbl_EspecieTitulo->setCaption(RetornaValor(QStringLiteral("zorda_fin.especie_titulo"), QStringLiteral("descricao"),
                                               QStringLiteral("codigo_especie"), QString(), ed_EspecieTitulo->text().trimmed())
                                      .toString());
  };

  // sql_anterior_titulo keeps the plain title query, from which textoBase starts again for each
  // search, while sql_apos_pesquisa holds the text of the latest search and is what abreTitulos
  // reopens after a row is added or removed.
  sql_anterior_titulo = sql_apos_pesquisa = Q_Titulo.sql().text();
  detalhe_ = zorda::ui::create<TF_Instrucao_Titulo_Detalhe>(this, this);
  // The companies the user may work with, and "<Todas>" (0).
  auto q = novaQuery(QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM ZORDA_FIS.EMPRESA WHERE ZORDA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"
                                    " ORDER BY CODIGO_EMPRESA"));
  q->open();
  // Ordered by the text shown, as the database orders it (byte order: "<Todas>" after "( 01) ...");
  // the combo starts on "<Todas>".
  std::vector<std::pair<QString, double>> linhas{{QStringLiteral("<Todas>"), 0}};
  // Company 7 appears as "( 07) " followed by its name; the padding to two digits makes the order
  // of the texts follow the codes up to 99.
  for (; !q->eof(); q->next())
    linhas.emplace_back(QStringLiteral("( %1) ").arg(q->field(0).asInteger(), 2, 10, QLatin1Char('0')) + q->field(1).asString(),
                        q->field(0).asFloat());
  std::stable_sort(linhas.begin(), linhas.end(), [](const auto& a, const auto& b) { return a.first.toUtf8() < b.first.toUtf8(); });
  QStringList textos;
  // empresas runs parallel to the items of cb_Empresa: position i of the combo is the company at
  // position i here. Both are filled after the sort, in the same loop, because empresaEscolhida
  // has nothing but the position to go by.
  empresas.clear();
  int todas = 0;
  for (const auto& [t, codigo] : linhas) {
    if (codigo == 0)
      todas = int(textos.size());
    textos << t;
    empresas.push_back(codigo);
  }
  cb_Empresa->setItems(textos);
  cb_Empresa->setItemIndex(todas);
}

// The global pointer is cleared only if it still points to this instance, as another screen may
// have taken its place. The components are destroyed here, while the queries and tables they show
// are still alive as members.
TF_Instrucao_Titulo::~TF_Instrucao_Titulo() {
  if (F_Instrucao_Titulo == this)
    F_Instrucao_Titulo = nullptr;
  destroyComponents();
}

// No selection, or a position outside the list, counts as 0, which the title queries take as no
// restriction on the company.
double TF_Instrucao_Titulo::empresaEscolhida() const {
  const int i = cb_Empresa->ItemIndex();
  return i >= 0 && i < int(empresas.size()) ? empresas[size_t(i)] : 0;
}

// The flag alone is not enough: the handlers dereference the current return as soon as this is
// true, so both have to be present.
bool TF_Instrucao_Titulo::modoDevolucao() const { return devolucao && F_Devolucao_Mercadoria_Corrente; }

// Prepares the screen for a new run: the hand-over lists are emptied, the titles are opened, the
// search columns are taken from the open result and the pending list starts empty. In returns mode
// the query set by the wizard is kept and the company's financial parameters are loaded, since
// ed_EspecieExit and FormCloseQuery take instruction codes from them.
void TF_Instrucao_Titulo::FormShow(TComponent* Sender) {
  TF_Single_Form::FormShow(Sender);
  filtro_pesquisar_incluir.clear();
  Panel_Conta->hide();
  // List 0 holds the titles found by "Pesquisar e Incluir" and list 5 the titles that received an
  // instruction for a return. Both are read by SQL conditions later on, so entries of an earlier
  // run would select or hide the wrong titles.
  LimpaClausulaIn(0);
  LimpaClausulaIn(5);
  const bool retorno = modoDevolucao();
  // In returns mode the label may already carry the description passed in by the wizard, so it is
  // left alone.
  if (!retorno)
    lbl_Instrucao->setCaption(QStringLiteral("< Nenhum >"));
  lbl_Especie->setCaption(QStringLiteral("< Nenhum >"));
  if (!retorno) {
    abreTitulos();
  } else {
    // The wizard's title query stays as it opened it.
    if (!Q_Titulo.isActive())
      Q_Titulo.open();
    // The wizard's text is saved before a sort can wrap it, because B_ConfirmarClick has to add
    // its condition inside this query, where the alias T exists.
    sqlDevolucao_ = Q_Titulo.sql().text();
    ordem_.clear();
    b_Adiciona->setEnabled(!Q_Titulo.isEmpty());
    // The whole row is kept with upper-case names, as colunaInstrucaoDevolucao decides later which
    // column is wanted. A company without a row leaves the map empty, and lookups in it then give
    // an invalid value.
    parametros_.clear();
    auto p = novaQuery(QStringLiteral("SELECT * FROM ZORDA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"));
    p->paramByName(QStringLiteral("EMPRESA")).setValue(RetornaEmpresa());
    p->open();
    if (!p->isEmpty())
      for (zorda::data::Field* f : p->fields())
        parametros_.insert(f->fieldName().toUpper(), f->value());
  }
  QStringList campos;
  for (zorda::data::Field* f : Q_Titulo.fields())
    campos << f->fieldName();
  cb_Campo->setItems(campos);
  // Position 4 is "Favorecido" in the screen's own query. A result with fewer columns falls back
  // to the first.
  cb_Campo->setItemIndex(campos.size() > 4 ? 4 : 0);
  cb_Operador->setItemIndex(0);
  M_Instrucao.emptyTable();
  valor_total = 0;
  mostraTotal();
}

// Binds the filters to whichever parameters the text of the query has. The texts differ, the dates
// and the species appearing only with their options, so a name that is not found is passed over.
// The callers set the SQL first and open the query afterwards.
void TF_Instrucao_Titulo::defineParametros(zorda::data::Query& q) const {
  zorda::data::Params& p = q.params();
  auto define = [&p](const char* nome, const QVariant& v) {
    if (zorda::data::Param* x = p.find(QLatin1String(nome)))
      x->setValue(v);
  };
  define("empresa", empresaEscolhida());
  define("data_inicial", QDateTime(de_Inicial->date(), QTime()));
  define("data_final", QDateTime(de_Final->date(), QTime()));
  define("CODIGO_ESPECIE", ed_EspecieTitulo->text().trimmed());
  const QString local = ed_EmpresaLocal->text().trimmed();
  // 0 switches the condition off: decode(:codigo_empresa_local,0,column,:codigo_empresa_local)
  // then compares the column with itself. isVisibleTo asks about the panel relative to the form,
  // so the answer does not depend on the form being on screen.
  define("codigo_empresa_local", Panel_Conta->isVisibleTo(this) && !local.isEmpty() ? numero(local) : 0.0);
  if (temValorPesquisa_)
    define("VALOR_PESQUISA", valorPesquisa_);
}

// Reopens the title list from the text of the latest search, leaving out titles that already have
// a pending row, so that the same title is not added twice. With 15 and 22 pending the text ends
// in WHERE "Chave" not In ( 15,22); with nothing pending the condition is left off, as an empty
// list is not valid SQL.
void TF_Instrucao_Titulo::abreTitulos() {
  QString sql = QStringLiteral("SELECT * FROM ( ") + sql_apos_pesquisa + QStringLiteral(" ) ");
  if (!M_Instrucao.isEmpty()) {
    QStringList chaves;
    // The walk through M_Instrucao moves its cursor, so the current row is remembered and
    // restored; b_RemoveClick acts on whichever row is current.
    const int atual = M_Instrucao.recNo();
    for (M_Instrucao.first(); !M_Instrucao.eof(); M_Instrucao.next())
      chaves << QString::number(qint64(M_Instrucao.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat()));
    if (atual > 0)
      M_Instrucao.setRecNo(atual);
    sql += QStringLiteral("WHERE \"Chave\" not In ( ") + chaves.join(QLatin1Char(',')) + QStringLiteral(")");
  }
  Q_Titulo.close();
  Q_Titulo.sql().setText(sql);
  defineParametros(Q_Titulo);
  Q_Titulo.open();
  // The selection belonged to the rows of the previous result, so it is dropped with them, and
  // adding is allowed only if the new result has a title.
  DBGrid_Titulo->ClearSelection();
  b_Adiciona->setEnabled(!Q_Titulo.isEmpty());
}

// Chooses the query a search starts from. The period is tested first, but the click handlers keep
// it from being ticked together with the closed folders. The conditions are appended as further
// AND terms, which works because both base texts end inside their WHERE clause.
QString TF_Instrucao_Titulo::textoBase() const {
  if (cb_Periodo->isChecked())
    return sql_anterior_titulo + (rb_Emissao->isChecked() ? QStringLiteral("\n   AND T.data_emissao between :data_inicial and :data_final")
                                                          : QStringLiteral("\n   AND T.data_vencimento between :data_inicial and :data_final"));
  if (cb_PastasFechadas->isChecked())
    return QString::fromUtf8(kPastasFechadas) + (cb_Especie->isChecked() ? QStringLiteral(" AND E.CODIGO_ESPECIE = :CODIGO_ESPECIE") : QString());
  return sql_anterior_titulo;
}

// Wraps the base query so that the condition can name its column aliases, which the inner WHERE
// could not do. The columns offered are those of Q_Titulo as it is open now. The value and its
// flag are kept in members because abreTitulos and ordenaTitulos bind them again whenever the list
// is reopened.
QString TF_Instrucao_Titulo::filtroPesquisa(const QString& base) {
  QStringList colunas;
  for (zorda::data::Field* f : Q_Titulo.fields())
    colunas << f->fieldName();
  const LinhaPesquisa l = linhaPesquisa(colunas, cb_Campo->Text(), cb_Operador->Text(), cb_Caixa->Text(), ed_Pesquisa->text());
  valorPesquisa_ = l.valor;
  temValorPesquisa_ = !l.linha.isEmpty();
  return QStringLiteral("SELECT * FROM (") + base + QStringLiteral(")\n/* Clausula WHERE */\n") + l.linha + QStringLiteral("\n/* Clausula ORDER BY */");
}

// Ignored in returns mode, where the list is the wizard's query and must not be replaced.
// ConfereEmpresaLocal also calls this, so disabling the button would not be enough.
void TF_Instrucao_Titulo::b_PesquisarClick(TComponent*) {
  if (modoDevolucao())
    return;
  sql_apos_pesquisa = filtroPesquisa(textoBase());
  abreTitulos();
}

// Runs the search apart in Q_Auxiliar, records the keys found in hand-over list 0 and makes the
// title list read that list, then goes on to add. The list on screen is thus fixed to the titles
// found and does not depend on the search value any more.
void TF_Instrucao_Titulo::b_PesquisarIncluirClick(TComponent*) {
  if (modoDevolucao())
    return;
  const QString base = textoBase();
  sql_apos_pesquisa2 = filtroPesquisa(base);
  filtro_pesquisar_incluir = sql_apos_pesquisa2.section(QLatin1Char('\n'), 2, 2);
  Q_Auxiliar.close();
  Q_Auxiliar.sql().setText(sql_apos_pesquisa2);
  defineParametros(Q_Auxiliar);
  Q_Auxiliar.open();
  // Keys are compared as integers, in a set, so titles that are already pending are not recorded
  // again.
  QSet<qint64> pendentes;
  for (M_Instrucao.first(); !M_Instrucao.eof(); M_Instrucao.next())
    pendentes.insert(qint64(M_Instrucao.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat()));
  const bool achou = !Q_Auxiliar.isEmpty();
  for (; !Q_Auxiliar.eof(); Q_Auxiliar.next()) {
    const qint64 chave = qint64(Q_Auxiliar.fieldByName(QStringLiteral("Chave")).asFloat());
    if (!pendentes.contains(chave))
      InsereClausulaIn(0, double(chave));
  }
  Q_Auxiliar.close();
  // The text set below has no :VALOR_PESQUISA, since the search has already been resolved into
  // keys.
  temValorPesquisa_ = false;
  sql_apos_pesquisa = QStringLiteral("SELECT * FROM (") + base + QStringLiteral(")") +
                      QStringLiteral(" WHERE \"Chave\" IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 0)");
  abreTitulos();
  // Adding is attempted only when the search found something and abreTitulos left a title to add;
  // b_AdicionaClick then applies its own checks as for a normal click.
  if (achou && b_Adiciona->isEnabled())
    b_AdicionaClick(b_Adiciona);
}

void TF_Instrucao_Titulo::b_SelecionarTodosClick(TComponent*) {
  DBGrid_Titulo->SelectAll();
  if (Q_Titulo.isActive())
    Q_Titulo.first();
}

// Shows the period filters and starts them at today. Period and closed folders exclude each other:
// ticking one unticks the other and calls its handler, which then runs its unticked branch and
// does not call back, so the two cannot loop.
void TF_Instrucao_Titulo::cb_PeriodoClick() {
  const bool v = cb_Periodo->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{de_Inicial, de_Final, rb_Vencimento, rb_Emissao})
    w->setVisible(v);
  if (v) {
    de_Inicial->setDate(QDate::currentDate());
    de_Final->setDate(QDate::currentDate());
    if (cb_PastasFechadas->isChecked()) {
      cb_PastasFechadas->setChecked(false);
      cb_PastasFechadasClick();
    }
  }
}

// Counterpart of cb_PeriodoClick. The species filter starts unticked whenever the option is
// switched on, and its handler is called so that the edit and its button are disabled to match.
void TF_Instrucao_Titulo::cb_PastasFechadasClick() {
  const bool v = cb_PastasFechadas->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{cb_Especie, ed_EspecieTitulo, b_EspecieTitulo, lbl_EspecieTitulo})
    w->setVisible(v);
  if (v) {
    cb_Especie->setChecked(false);
    cb_EspecieClick();
    if (cb_Periodo->isChecked()) {
      cb_Periodo->setChecked(false);
      cb_PeriodoClick();
    }
  }
}

void TF_Instrucao_Titulo::cb_EspecieClick() {
  const bool v = cb_Especie->isChecked();
  ed_EspecieTitulo->setEnabled(v);
  b_EspecieTitulo->setEnabled(v);
  // The handler also runs while the screen rearranges its filters, so focus is moved only if the
  // edit can be seen.
  if (v && ed_EspecieTitulo->isVisible())
    ed_EspecieTitulo->setFocus();
}

void TF_Instrucao_Titulo::b_EspecieTituloClick(TComponent*) {
  F_PesquisaGlobal->Query.sql().setText(texto("SELECT DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\" FROM ZORDA_FIN.ESPECIE_TITULO"));
  F_PesquisaGlobal->ResultField = 2;
  const QVariant v = F_PesquisaGlobal->Open();
  if (v.isNull() || !v.isValid())
    return;
  ed_EspecieTitulo->setText(v.toString());
  // Setting the text does not count as leaving the field, so the exit handler is called by hand to
  // fill the description.
  ed_EspecieTitulo->OnExit(ed_EspecieTitulo);
}

// ---- instruction, species, local company and account

void TF_Instrucao_Titulo::b_InstrucaoClick(TComponent*) {
  QString sql = texto("SELECT UPPER(DESCRICAO) \"Descrição\", CODIGO_INSTRUCAO_COBRANCA \"Código\" FROM ZORDA_FIN.INSTRUCAO_COBRANCA"
                      " WHERE ZORDA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) = 1");
  ValoresPesquisa valores;
  // A company may set a highest instruction code in its parameters. When it does, the lookup
  // offers codes up to that limit; a null or absent value leaves the lookup unlimited. A typed
  // code is not held to this limit by ed_InstrucaoExit.
  const QVariant limite = RetornaValor(QStringLiteral("ZORDA_FIN.PARAMETROS"), QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"),
                                       QStringLiteral("CODIGO_EMPRESA"), QString(), RetornaEmpresa());
  if (limite.isValid() && !limite.isNull()) {
    sql += QStringLiteral(" AND codigo_instrucao_cobranca <= :LIMITE");
    valores.push_back({QStringLiteral("LIMITE"), limite});
  }
  const QVariant v = F_PesquisaGlobal2->Open(sql, valores, 2, 1, 1, pgWordSearch);
  if (!v.isValid() || v.isNull())
    return;
  ed_Instrucao->setText(v.toString());
  ed_InstrucaoExit();
}

// Looks the kind up from the code now in the edit rather than from a stored copy, so the dialog
// checks the complement against the instruction currently typed. An empty code gives an empty
// kind, for which B_OKClick makes no check.
QString TF_Instrucao_Titulo::tipoComplemento() const {
  const QString codigo = ed_Instrucao->text().trimmed();
  if (codigo.isEmpty())
    return QString();
  return RetornaValor(QStringLiteral("ZORDA_FIN.INSTRUCAO_COBRANCA"), QStringLiteral("TIPO_COMPLEMENTO"), QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"),
                      QString(), numero(codigo))
      .toString();
}

// Empties the account object along with the labels, so that an account chosen for an earlier
// species cannot be recorded with a later one.
void TF_Instrucao_Titulo::limpaConta() {
  for (TEdit* e : {ed_EmpresaLocal, ed_Conta})
    e->clear();
  for (TLabel* l : {lbl_EmpresaLocal, lbl_Conta, lbl_Banco, lbl_Agencia})
    l->setCaption(QString());
  contaCorrenteSelecionada.limpaDados();
  Panel_Conta->hide();
}

// Validates the typed instruction and sets up the rest of the entry for it. The label is reset
// first so that a refused code does not stand beside the description of the previous one. An empty
// code is accepted here and refused later, in b_AdicionaClick.
void TF_Instrucao_Titulo::ed_InstrucaoExit() {
  lbl_Instrucao->setCaption(QStringLiteral("< Nenhum >"));
  const QString codigo = ed_Instrucao->text().trimmed();
  if (codigo.isEmpty())
    return;
  auto q = novaQuery(QStringLiteral("SELECT CAMPO_MODIFICACAO, DESCRICAO, ZORDA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA)"
                                    " FROM ZORDA_FIN.INSTRUCAO_COBRANCA WHERE CODIGO_INSTRUCAO_COBRANCA = :CODIGO"));
  q->paramByName(QStringLiteral("CODIGO")).setValue(numero(codigo));
  q->open();
  if (q->isEmpty()) {
    mensagem(texto("Instrução cobrança inválida !"), TMsgDlgType::mtError);
    if (ed_Instrucao->isVisible())
      ed_Instrucao->setFocus();
    // The code below reads the row found, so it relies on Abort leaving the handler.
    Abort();
  }
  if (q->field(2).asInteger() != 1) {
    mensagem(mensagemPermissaoInstrucao(RetornaUsuario(), q->field(1).asString()), TMsgDlgType::mtInformation);
    Abort();
  }
  lbl_Instrucao->setCaption(q->field(1).asString());
  // Species and account are asked for only when CAMPO_MODIFICACAO is "I". For other instructions
  // they are cleared as well as disabled; the disabled state is what later makes b_AdicionaClick
  // store a null species.
  if (q->field(0).asString() != QStringLiteral("I")) {
    ed_Especie->setEnabled(false);
    b_Especie->setEnabled(false);
    ed_Especie->clear();
    lbl_Especie->setCaption(QStringLiteral("< Nenhum >"));
    limpaConta();
    if (cb_Campo->isEnabled() && cb_Campo->isVisible())
      cb_Campo->setFocus();
  } else {
    ed_Especie->setEnabled(true);
    b_Especie->setEnabled(true);
    if (ed_Especie->isVisible())
      ed_Especie->setFocus();
  }
}

void TF_Instrucao_Titulo::b_EspecieClick(TComponent*) {
  const QVariant v = F_PesquisaGlobal2->Open(texto("SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_FIN.ESPECIE_COBRANCA"), 1, 2,
                                             1, pgWordSearch);
  if (!v.isValid() || v.isNull())
    return;
  ed_Especie->setText(v.toString());
  ed_EspecieExit();
}

// Shows the species and decides whether an account is needed. In returns mode it goes further and
// replaces the instruction with the one the company's parameters name for this return and species.
void TF_Instrucao_Titulo::ed_EspecieExit() {
  const QString especie = ed_Especie->text().trimmed();
  if (especie.isEmpty()) {
    mensagem(texto("É necessário selecionar uma Espécie Cobrança!"), TMsgDlgType::mtWarning);
    Abort();
  }
  auto q = novaQuery(QStringLiteral("SELECT DESCRICAO, TIPO, COBRANCA_ELETRONICA FROM ZORDA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :ESPECIE"));
  q->paramByName(QStringLiteral("ESPECIE")).setValue(numero(especie));
  q->open();
  // The panel is hidden first and shown again only for type "CO", so going from such a species to
  // another, or to an unknown code, takes the account out of play.
  Panel_Conta->hide();
  if (!q->isEmpty() && q->field(1).asString() == QStringLiteral("CO"))
    Panel_Conta->show();
  lbl_Especie->setCaption(q->isEmpty() ? QString() : q->field(0).asString());
  if (!modoDevolucao())
    return;
  // The instruction the return calls for on this species.
  const bool eletronica = !q->isEmpty() && !q->field(2).isNull() && q->field(2).asInteger() == 1;
  const QString coluna = colunaInstrucaoDevolucao(*F_Devolucao_Mercadoria_Corrente, eletronica);
  if (coluna.isEmpty())
    return;
  const QVariant codigo = parametros_.value(coluna);
  const bool tem = codigo.isValid() && !codigo.isNull();
  // The code is written without decimals, as the edit holds whole codes. A null parameter empties
  // the edit, and b_AdicionaClick then refuses to add. ed_InstrucaoExit is not run here, so the
  // permission is checked when the row is added.
  ed_Instrucao->setText(tem ? QString::number(codigo.toDouble(), 'f', 0) : QString());
  lbl_Instrucao->setCaption(tem ? RetornaValor(QStringLiteral("ZORDA_FIN.INSTRUCAO_COBRANCA"), QStringLiteral("DESCRICAO"),
                                               QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), QString(), codigo.toDouble())
                                      .toString()
                                : QString());
}

void TF_Instrucao_Titulo::b_EmpresaLocalClick(TComponent*) {
  const QVariant v = F_PesquisaGlobal2->Open(texto("SELECT CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Razão Social\" FROM ZORDA_FIS.EMPRESA"
                                                   " ORDER BY CODIGO_EMPRESA"),
                                             1, 2, 1, pgWordSearch);
  if (!v.isValid() || v.isNull())
    return;
  ed_EmpresaLocal->setText(v.toString());
  ConfereEmpresaLocal();
}

// Checks the local company and repeats the search, since the company is one of the filters of the
// title list while the panel is shown. An unknown code clears the label and keeps the focus,
// without searching.
void TF_Instrucao_Titulo::ConfereEmpresaLocal() {
  const QString local = ed_EmpresaLocal->text().trimmed();
  if (local.isEmpty())
    return;
  const QVariant nome = RetornaValor(QStringLiteral("ZORDA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"), QString(),
                                     numero(local));
  if (!nome.isValid() || nome.isNull()) {
    atencao(texto("Empresa Local não cadastrada!"), MB_ICONWARNING);
    lbl_EmpresaLocal->setCaption(QString());
    if (ed_EmpresaLocal->isVisible())
      ed_EmpresaLocal->setFocus();
    return;
  }
  lbl_EmpresaLocal->setCaption(nome.toString());
  b_PesquisarClick(b_Pesquisar);
}

// Finds the one account that fits the species' bank, the local company and the typed or chosen
// number, and loads it into contaCorrenteSelecionada. It works inwards, from species to bank to
// company to account, because each step supplies a parameter of the next. The result is true only
// with an account loaded. botao asks for the lookup; otherwise the typed number is required.
bool TF_Instrucao_Titulo::ConfereContaCorrente(bool botao) {
  const QString especie = ed_Especie->text().trimmed();
  if (especie.isEmpty()) {
    atencao(texto("Informe a Epécie de Cobrança!"), MB_ICONWARNING);
    if (ed_Especie->isVisible() && ed_Especie->isEnabled())
      ed_Especie->setFocus();
    return false;
  }
  auto e = novaQuery(QStringLiteral("SELECT CODIGO_BANCO FROM ZORDA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :ESPECIE"));
  e->paramByName(QStringLiteral("ESPECIE")).setValue(numero(especie));
  e->open();
  if (e->isEmpty()) {
    atencao(texto("Espécie de Cobrança não cadastrada!"), MB_ICONWARNING);
    return false;
  }
  if (e->field(0).isNull()) {
    atencao(texto("Banco não informado na Epécie de Cobrança!"), MB_ICONWARNING);
    return false;
  }
  const double banco = e->field(0).asFloat();
  const QString local = ed_EmpresaLocal->text().trimmed();
  if (local.isEmpty()) {
    atencao(texto("Informe a Empresa Local!"), MB_ICONINFORMATION);
    return false;
  }
  // Accounts of the species' bank that belong to the local company or to a company tied to it
  // through FILIAL. The lookup and the check share this text, so an account that can be chosen is
  // also one that passes. "Chave" is the seventh column, which is the 7 passed to the lookups as
  // the column to return.
  const QString candidatas = texto(
      "SELECT C.NUMERO_CONTA \"Número\", C.NOME \"Descrição\", B.CODIGO_BANCO \"Banco\", B.NOME \"Nome Banco\", A.NUMERO_AGENCIA \"Agência\","
      " A.NOME \"Nome Agência\", C.SEQUENCIAL_CONTA_CORRENTE \"Chave\""
      " FROM ZORDA_FIN.CONTA_CORRENTE C, ZORDA_FIN.AGENCIA A, ZORDA_FIN.BANCO B"
      " WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA AND B.CODIGO_BANCO = A.CODIGO_BANCO AND A.CODIGO_BANCO = :BANCO"
      " AND (C.CODIGO_EMPRESA = :LOCAL OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :LOCAL))");
  const ValoresPesquisa valores{{QStringLiteral("BANCO"), banco}, {QStringLiteral("LOCAL"), numero(local)}};
  double chave = 0;
  QString contaDigitada = ed_Conta->text().trimmed();
  if (botao) {
    const QVariant v = F_PesquisaGlobal2->Open(candidatas + QStringLiteral(" ORDER BY B.CODIGO_BANCO, C.NUMERO_CONTA"), valores, 7, 1, 1, pgWordSearch);
    chave = v.isValid() && !v.isNull() ? v.toDouble() : 0;
    contaDigitada.clear();  // the lookup's choice stands for any number
  } else if (contaDigitada.isEmpty()) {
    atencao(texto("Conta Corrente não Informada!") + QLatin1Char('\r') +
                texto("Preenchimento obrigatório para Instruções de alteração de Espécie de Cobrança."),
            MB_ICONWARNING);
    if (ed_Conta->isVisible())
      ed_Conta->setFocus();
    return false;
  }
  // Number and key are optional conditions in one text: a null :NUMERO or a :CHAVE of 0 makes its
  // term true for all rows. A typed number is searched with key 0, and a choice from the lookup
  // with its key and a null number.
  auto q = novaQuery(candidatas + QStringLiteral(" AND (:NUMERO IS NULL OR C.NUMERO_CONTA = :NUMERO)") +
                     QStringLiteral(" AND (:CHAVE = 0 OR C.SEQUENCIAL_CONTA_CORRENTE = :CHAVE) ORDER BY B.CODIGO_BANCO, C.NUMERO_CONTA"));
  q->paramByName(QStringLiteral("BANCO")).setValue(banco);
  q->paramByName(QStringLiteral("LOCAL")).setValue(numero(local));
  q->paramByName(QStringLiteral("NUMERO")).setValue(contaDigitada.isEmpty() ? QVariant() : QVariant(contaDigitada));
  q->paramByName(QStringLiteral("CHAVE")).setValue(chave);
  q->open();
  if (q->isEmpty()) {
    for (TLabel* l : {lbl_Conta, lbl_Banco, lbl_Agencia})
      l->setCaption(QString());
    atencao(texto("Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!"), MB_ICONWARNING);
    if (ed_Conta->isVisible())
      ed_Conta->setFocus();
    return false;
  }
  // A number can occur in more than one agency of the bank. One match is taken directly; with
  // several, the lookup opens on just those and the user picks the account by its key.
  if (q->recordCount() == 1) {
    chave = q->fieldByName(QStringLiteral("Chave")).asFloat();
  } else {
    ValoresPesquisa v2 = valores;
    v2.push_back({QStringLiteral("NUMERO"), contaDigitada.isEmpty() ? QVariant() : QVariant(contaDigitada)});
    v2.push_back({QStringLiteral("CHAVE"), chave});
    const QVariant v = F_PesquisaGlobal2->Open(candidatas + QStringLiteral(" AND (:NUMERO IS NULL OR C.NUMERO_CONTA = :NUMERO)") +
                                                   QStringLiteral(" AND (:CHAVE = 0 OR C.SEQUENCIAL_CONTA_CORRENTE = :CHAVE) ORDER BY B.CODIGO_BANCO, C.NUMERO_CONTA"),
                                               v2, 7, 1, 1, pgWordSearch);
    chave = v.isValid() && !v.isNull() ? v.toDouble() : 0;
  }
  // A cancelled lookup leaves chave at 0. The object is loaded anyway, so that it does not keep an
  // earlier account, and the test below turns an empty object into a refusal.
  contaCorrenteSelecionada.carregaDados(chave);
  if (contaCorrenteSelecionada.getSequencialContaCorrente() <= 0)
    return false;
  lbl_Conta->setCaption(contaCorrenteSelecionada.descricao());
  lbl_Banco->setCaption(QString::number(qint64(contaCorrenteSelecionada.banco())) + QStringLiteral(" - ") + contaCorrenteSelecionada.banco_nome());
  lbl_Agencia->setCaption(contaCorrenteSelecionada.agencia() + QStringLiteral(" - ") + contaCorrenteSelecionada.agencia_nome());
  ed_Conta->setText(QString::number(qint64(contaCorrenteSelecionada.numero())));
  return true;
}

void TF_Instrucao_Titulo::b_ContaClick(TComponent*) { ConfereContaCorrente(true); }

// ---- pending rows

int TF_Instrucao_Titulo::titulosSelecionados() const { return DBGrid_Titulo->SelectedRowCount(); }

// Brings the total and the two buttons in line with the pending list, so it has to be called after
// each change to M_Instrucao or valor_total. Removing and confirming make sense only with at least
// one row.
void TF_Instrucao_Titulo::mostraTotal() {
  // "0.00" as the workstation writes numbers (its decimal separator).
  const zorda::data::FormatSettings fs = formatoEstacao();
  lbl_Total->setCaption(zorda::printing::formatNumber(valor_total, QStringLiteral("0.00"), fs.decimalSeparator, fs.thousandSeparator));
  b_Remove->setEnabled(!M_Instrucao.isEmpty());
  B_Confirmar->setEnabled(b_Remove->isEnabled());
}

// Turns the chosen titles into pending rows. The account and the instruction are checked again
// here, because the code can also be set without passing through ed_InstrucaoExit. A row is
// appended before the dialog opens, as the dialog reads and writes the current row; cancelling the
// dialog cancels that row and nothing is added.
void TF_Instrucao_Titulo::b_AdicionaClick(TComponent*) {
  if (Panel_Conta->isVisibleTo(this) && !ConfereContaCorrente(false))
    return;
  const QString codigo = ed_Instrucao->text().trimmed();
  auto q = novaQuery(QStringLiteral("SELECT GERA_REMESSA, DESCRICAO, TIPO_COMPLEMENTO, COMPLEMENTO,"
                                    " ZORDA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA)"
                                    " FROM ZORDA_FIN.INSTRUCAO_COBRANCA WHERE CODIGO_INSTRUCAO_COBRANCA = :CODIGO"));
  // An empty code is bound as null, which matches no instruction and so ends in the "inválida"
  // message instead of searching for code 0.
  q->paramByName(QStringLiteral("CODIGO")).setValue(codigo.isEmpty() ? QVariant() : QVariant(numero(codigo)));
  q->open();
  if (q->isEmpty()) {
    mensagem(texto("Instrução cobrança inválida !"), TMsgDlgType::mtError);
    Abort();
  }
  const QString descricao = q->field(1).asString();
  if (q->field(4).asInteger() != 1) {
    mensagem(mensagemPermissaoInstrucao(RetornaUsuario(), descricao), TMsgDlgType::mtInformation);
    Abort();
  }
  const QString tipo = q->field(2).asString();
  const bool temComplemento = q->field(3).asInteger() == 1;
  // Both flags are taken from the controls as ed_InstrucaoExit and ed_EspecieExit left them, and
  // they decide whether species and account are stored or left null.
  const bool trocaEspecie = ed_Especie->isEnabled();
  const bool comConta = Panel_Conta->isVisibleTo(this);
  TMaskEdit* comp = detalhe_->DBEdit_Complemento;
  auto f = [this](const char* n) -> zorda::data::Field& { return M_Instrucao.fieldByName(QLatin1String(n)); };
  // A new pending row with its complement prepared by the instruction's kind.
  auto novaLinha = [&] {
    // The append comes before the field is set, since the value must land in the new row. The mask
    // and states are set on the dialog's edit on each call, because the dialog is a single
    // instance reused for one instruction after another.
    M_Instrucao.append();
    const PreparoComplemento p = preparoComplemento(tipo, temComplemento);
    comp->setEditMask(p.mascara);
    comp->setReadOnly(p.somenteLeitura);
    comp->setEnabled(p.habilitado);
    if (p.ponto)
      f("COMPLEMENTO").setValue(QStringLiteral("."));
  };
  auto dadosDoTitulo = [&] {
    f("SEQUENCIAL_TITULO_RECEBER").setValue(Q_Titulo.fieldByName(QStringLiteral("Chave")).value());
    f("NUMERO_TITULO").setValue(Q_Titulo.fieldByName(QStringLiteral("Numero")).value());
    f("NUMERO_TITULO_BANCO").setValue(Q_Titulo.fieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).value());
    f("DATA_VENCIMENTO").setValue(Q_Titulo.fieldByName(QStringLiteral("Vencimento")).value());
    f("VALOR").setValue(Q_Titulo.fieldByName(QStringLiteral("Valor")).value());
    f("FAVORECIDO").setValue(Q_Titulo.fieldByName(QStringLiteral("Favorecido")).value());
    f("CODIGO_INSTRUCAO_COBRANCA").setValue(numero(codigo));
    f("DESCRICAO_INSTRUCAO").setValue(descricao);
    f("ID_ESPECIE_COBRANCA").setValue(trocaEspecie ? QVariant(numero(ed_Especie->text())) : QVariant());
    f("SEQUENCIAL_CONTA_CORRENTE").setValue(comConta ? QVariant(contaCorrenteSelecionada.getSequencialContaCorrente()) : QVariant());
  };
  const bool retorno = modoDevolucao();
  // Returns mode: the complement of the current title's row comes from the return.
  auto complementoDoRetorno = [&] {
    if (!retorno)
      return;
    auto valorDe = [this](const char* n) {
      // The list is the wizard's query in returns mode and need not have these columns; an absent
      // one counts as 0.
      zorda::data::Field* c = Q_Titulo.findField(QLatin1String(n));
      return c ? c->asFloat() : 0.0;
    };
    f("COMPLEMENTO").setValue(complementoDevolucao(*F_Devolucao_Mercadoria_Corrente, valorDe("VALOR_ABERTO"), valorDe("Valor"), valorDe("ABATIMENTO"),
                                                    formatoEstacao().decimalSeparator));
  };
  const QDateTime hoje(QDate::currentDate(), QTime());
  novaLinha();
  complementoDoRetorno();
  // With none or one title selected, the current title of the list is used. From two on, the
  // dialog is shown once and its answers are copied to each selected title.
  if (titulosSelecionados() < 2) {
    dadosDoTitulo();
    f("DATA").setValue(hoje);
    // A change of species needs no dialog: the complement is the species code itself and the note
    // is ".". For other instructions the dialog supplies the values, and confirming it also
    // replaces today's date of the workstation with the server's.
    if (trocaEspecie) {
      f("COMPLEMENTO").setValue(ed_Especie->text().trimmed());
      f("OBSERVACAO").setValue(QStringLiteral("."));
    } else if (detalhe_->ShowModal() != mrOk) {
      M_Instrucao.cancel();
      return;
    }
    M_Instrucao.post();
    // Added after the post, so a row that failed to post is not counted in the total.
    valor_total = somaExata(valor_total, f("VALOR").asFloat());
  } else {
    // These start as the values for a change of species and are overwritten with the dialog's
    // answers otherwise. They are copied out of the row because posting it and appending the next
    // would lose them.
    QVariant data = hoje, complemento = ed_Especie->text().trimmed(), observacao = QStringLiteral(".");
    if (!trocaEspecie) {
      if (detalhe_->ShowModal() != mrOk) {
        M_Instrucao.cancel();
        return;
      }
      data = f("DATA").value();
      complemento = f("COMPLEMENTO").value();
      observacao = f("OBSERVACAO").value();
    }
    DBGrid_Titulo->forEachSelected([&] {
      // The first selected title uses the row already appended above, which is still in insert
      // state. After its post the table is back in browse state, so a new row is appended for each
      // further title.
      if (M_Instrucao.state() == zorda::data::DataSetState::Browse)
        novaLinha();
      dadosDoTitulo();
      f("DATA").setValue(data);
      f("COMPLEMENTO").setValue(complemento);
      f("OBSERVACAO").setValue(observacao);
      M_Instrucao.post();
      valor_total = somaExata(valor_total, f("VALOR").asFloat());
    });
    // If no selected title was visited, the row appended at the start is still open and is dropped
    // here.
    if (M_Instrucao.state() != zorda::data::DataSetState::Browse)
      M_Instrucao.cancel();
  }
  // Returns mode: a title stays listed until a confirmation takes it out.
  if (!retorno)
    abreTitulos();
  mostraTotal();
}

// Takes the current pending row out and lets its title return to the list. In returns mode the
// title never left the list, so the cursor merely moves to the title of the row that is now
// current.
void TF_Instrucao_Titulo::b_RemoveClick(TComponent*) {
  if (M_Instrucao.isEmpty())
    return;
  // The amount has to be read before the record is deleted, as the cursor then stands on another
  // row or on none.
  valor_total = somaExata(valor_total, -M_Instrucao.fieldByName(QStringLiteral("VALOR")).asFloat());
  M_Instrucao.deleteRecord();
  if (!modoDevolucao())
    abreTitulos();
  else if (!M_Instrucao.isEmpty() && Q_Titulo.isActive())
    Q_Titulo.locate(QStringLiteral("Chave"), M_Instrucao.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).value());
  mostraTotal();
}

// Writes the pending rows as instructions, all or none. Each gets its own key from the sequence;
// then a return has it linked, while normal mode may also update the title's fine and daily
// interest. The pending list and the entry fields are cleared after the writes have succeeded, so
// after an error the user still has the list.
void TF_Instrucao_Titulo::B_ConfirmarClick(TComponent*) {
  zorda::data::Connection& c = DataModule_Library->Database1;
  const bool retorno = modoDevolucao();
  // Normal mode commits at the end (a transaction it finds open with it) and undoes all on a failure.
  // Returns mode starts and commits nothing: the rows belong to the caller's transaction. A failure
  // there undoes this confirmation's own rows only (back to its savepoint), so the pending list can
  // be confirmed again without writing twice.
  const bool minha = !retorno && !c.inTransaction();
  // A savepoint needs a transaction around it. If the caller opened none, no savepoint is set and
  // the handler below does not try to roll back to one.
  const bool ponto = retorno && c.inTransaction();
  if (minha)
    c.startTransaction();
  if (ponto)
    c.execute(QStringLiteral("SAVEPOINT CONFIRMA_INSTRUCAO"));
  // Read once before the loop, so all rows of one confirmation are calculated by the same
  // settings.
  const QString calculoMora = RetornaConfig(QStringLiteral("CALCULO_MORA")).toString().toUpper();
  const QString calculoMulta = RetornaConfig(QStringLiteral("CALCULO_MULTA")).toString().toUpper();
  try {
    for (M_Instrucao.first(); !M_Instrucao.eof(); M_Instrucao.next()) {
      auto f = [this](const char* n) -> zorda::data::Field& { return M_Instrucao.fieldByName(QLatin1String(n)); };
      // The key is fetched beforehand because it is needed twice: for the insert and, in returns
      // mode, for the link to the return.
      const double chave = ProximoSequencial(QStringLiteral("zorda_fin.sq_instrucao_titulo"));
      auto ins = novaQuery(QStringLiteral(
          "INSERT INTO ZORDA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, SEQUENCIAL_TITULO_RECEBER, DATA,"
          " USUARIO, COMPLEMENTO, OBSERVACAO, SEQ_CONTA_CORRENTE)"
          " VALUES (:CHAVE, :INSTRUCAO, :TITULO, :DATA, UID, :COMPLEMENTO, :OBSERVACAO, :CONTA)"));
      ins->paramByName(QStringLiteral("CHAVE")).setValue(chave);
      ins->paramByName(QStringLiteral("INSTRUCAO")).setValue(f("CODIGO_INSTRUCAO_COBRANCA").value());
      ins->paramByName(QStringLiteral("TITULO")).setValue(f("SEQUENCIAL_TITULO_RECEBER").value());
      // The time is dropped so that DATA holds the day alone.
      ins->paramByName(QStringLiteral("DATA")).setValue(QDateTime(f("DATA").asDateTime().date(), QTime()));
      ins->paramByName(QStringLiteral("COMPLEMENTO")).setValue(f("COMPLEMENTO").value());
      ins->paramByName(QStringLiteral("OBSERVACAO")).setValue(f("OBSERVACAO").value());
      zorda::data::Param& conta = ins->paramByName(QStringLiteral("CONTA"));
      // The type is set explicitly because the value may be null, and a null QVariant says nothing
      // about its type. An account of 0 is also written as null.
      conta.setDataType(zorda::data::FieldType::Float);
      conta.setValue(f("SEQUENCIAL_CONTA_CORRENTE").asFloat() != 0 ? f("SEQUENCIAL_CONTA_CORRENTE").value() : QVariant());
      ins->execSql();
      if (retorno) {
        auto r = novaQuery(QStringLiteral("BEGIN zorda_ven.pkg_devolucao_pedido.relaciona_instrucao(:id_devolucao_pedido, :sequencial_instrucao_receber); END;"));
        r->paramByName(QStringLiteral("id_devolucao_pedido")).setValue(F_Devolucao_Mercadoria_Corrente->id_devolucao_pedido);
        r->paramByName(QStringLiteral("sequencial_instrucao_receber")).setValue(chave);
        r->execSql();
        // Recorded so that the title query, reopened at the end with a condition on list 5, leaves
        // this title out. The species part below belongs to normal mode, hence the continue.
        InsereClausulaIn(5, f("SEQUENCIAL_TITULO_RECEBER").asFloat());
        continue;
      }
      // Without a change of species the title's fine and interest stay as they are.
      if (f("ID_ESPECIE_COBRANCA").isNull())
        continue;
      auto e = novaQuery(QStringLiteral("SELECT TIPO, CODIGO_BANCO, PERCENTUAL_MORA_DIARIA, MULTA FROM ZORDA_FIN.ESPECIE_COBRANCA"
                                        " WHERE ID_ESPECIE_COBRANCA = :ESPECIE"));
      e->paramByName(QStringLiteral("ESPECIE")).setValue(f("ID_ESPECIE_COBRANCA").value());
      e->open();
      if (e->isEmpty())
        continue;
      // DATA_BAIXA is tested again here because the title may have been settled after it was
      // listed; it then brings no row and is not updated.
      auto t = novaQuery(QStringLiteral("SELECT ORIGEM, CODIGO_BANCO, VALOR FROM ZORDA_FIN.V_TITULO_RECEBER"
                                        " WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO AND DATA_BAIXA IS NULL"));
      t->paramByName(QStringLiteral("TITULO")).setValue(f("SEQUENCIAL_TITULO_RECEBER").value());
      t->open();
      // Fine and interest are recalculated only for a title of origin "D" that goes to a "CO"
      // species of another bank. A title at bank 1 moving to a species of bank 1 is skipped, while
      // one with no bank yet is updated.
      if (t->isEmpty() || t->field(0).asString() != QStringLiteral("D") || e->field(0).asString() != QStringLiteral("CO") ||
          (!t->field(1).isNull() && t->field(1).asFloat() == e->field(1).asFloat()))
        continue;
      const MultaMora mm = multaMoraDaEspecie(t->field(2).asFloat(), e->field(2).asFloat(), e->field(3).asFloat(), calculoMora, calculoMulta);
      auto u = novaQuery(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET MULTA = :multa, MORA_DIARIA = :mora_diaria"
                                        " WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO"));
      u->paramByName(QStringLiteral("multa")).setValue(mm.multa);
      u->paramByName(QStringLiteral("mora_diaria")).setValue(mm.mora);
      u->paramByName(QStringLiteral("TITULO")).setValue(f("SEQUENCIAL_TITULO_RECEBER").value());
      u->execSql();
    }
    // Covers a transaction started above as well as one that was already open on the connection:
    // both are committed here.
    if (!retorno && c.inTransaction())
      c.commit();
  } catch (...) {
    if (ponto)
      c.execute(QStringLiteral("ROLLBACK TO SAVEPOINT CONFIRMA_INSTRUCAO"));
    else if (!retorno && c.inTransaction())
      c.rollback();
    // Passed on after the rollback, so the error still reaches the user and the lines that empty
    // the pending list and announce success are not run.
    throw;
  }
  M_Instrucao.emptyTable();
  valor_total = 0;
  // In returns mode the instruction stays filled in, ready for the next title of the same return.
  if (!retorno) {
    ed_Instrucao->clear();
    lbl_Instrucao->setCaption(QStringLiteral("< Nenhum >"));
  }
  ed_Especie->clear();
  lbl_Especie->setCaption(QStringLiteral("< Nenhum >"));
  limpaConta();
  mostraTotal();
  if (retorno) {
    // The titles that received an instruction leave the list. The condition goes into the wizard's
    // own query; a list sorted meanwhile is sorted again by the same column around it.
    if (sqlDevolucao_.isEmpty())
      sqlDevolucao_ = Q_Titulo.sql().text();
    // The text goes on from the wizard's WHERE clause, so that query has to end inside its WHERE
    // and use T as the alias of the titles.
    sqlDevolucao_ += QStringLiteral("\nAND T.SEQUENCIAL_TITULO_RECEBER NOT IN(SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 5)");
    QString sql = sqlDevolucao_;
    if (!ordem_.isEmpty())
      sql = QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") X\n/* Clausula ORDER BY T */\nORDER BY \"") + ordem_ + QLatin1Char('"');
    Q_Titulo.close();
    Q_Titulo.sql().setText(sql);
    Q_Titulo.open();
    DBGrid_Titulo->ClearSelection();
    b_Adiciona->setEnabled(!Q_Titulo.isEmpty());
  } else if (ed_Instrucao->isVisible()) {
    ed_Instrucao->setFocus();
  }
  MessageDlg(texto("Operação confirmada !"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
}

// Runs after the inherited check and can hold the screen open. It compares the sum of the
// complements recorded for the order with the return's total and, if they differ, asks the user
// whether to go on. Yes closes the screen; No deletes the instructions concerned and keeps it open
// so that they can be entered again.
void TF_Instrucao_Titulo::FormCloseQuery(TComponent* Sender, bool& CanClose) {
  TF_Single_Form::FormCloseQuery(Sender, CanClose);
  if (!CanClose || !modoDevolucao())
    return;
  const zorda::sales::returns::DevolucaoEmAndamento& d = *F_Devolucao_Mercadoria_Corrente;
  // The comparison applies to a return of a single order, of modality 0 or 1, with extension 1 and
  // a composition other than "O". For the rest the screen closes without a question.
  if (d.pedido_agrupado != 0 || (d.modalidade_devolucao != 0 && d.modalidade_devolucao != 1) || d.extensao_devolucao != 1 || d.composicao == u"O")
    return;
  // The integral-return code: the return's parameters row, else the company's read on show.
  QVariant codigo;
  // The pointer, the open state, the row and the column are each checked, because the return need
  // not carry this dataset. When no code comes from it, the parameters loaded by FormShow are
  // used.
  if (zorda::data::DataSet* p = d.parametros_financeiros; p && p->isActive() && !p->isEmpty())
    if (zorda::data::Field* c = p->findField(QStringLiteral("CODIGO_INSTRUCAO_INTEGRAL")))
      codigo = c->value();
  if (!codigo.isValid() || codigo.isNull())
    codigo = parametros_.value(QStringLiteral("CODIGO_INSTRUCAO_INTEGRAL"));
  // Shared by the sum and the DELETE, so the rows removed are exactly the kind of rows that were
  // added up. If no code was found, it is bound as null and matches nothing.
  const QString filtro = QStringLiteral(
      " FROM ZORDA_FIN.INSTRUCAO_TITULO I WHERE I.CODIGO_INSTRUCAO_COBRANCA = :CODIGO"
      " AND I.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER FROM ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
      " WHERE R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)");
  // NVL turns the null sum of an empty set into 0, so an order without such instructions compares
  // as 0.00 with the return's total.
  auto soma = novaQuery(QStringLiteral("SELECT NVL(SUM(TO_NUMBER(I.COMPLEMENTO)), 0)") + filtro);
  soma->paramByName(QStringLiteral("CODIGO")).setValue(codigo);
  soma->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(d.pedido_devolvido);
  soma->open();
  const double total = soma->field(0).asFloat();
  // Compared as rounded cents: 150.00 against 150.004 counts as equal, 150.00 against 150.01 does
  // not.
  if (centavos(total) == centavos(d.total_desconto))
    return;
  const zorda::data::FormatSettings fs = formatoEstacao();
  auto valor = [&fs](double v) { return zorda::printing::formatNumber(v, QStringLiteral("###,###,##0.00"), fs.decimalSeparator, fs.thousandSeparator); };
  const QString pergunta = QStringLiteral("Valor da Instrução (R$ ") + valor(total) + QStringLiteral(") não confere com o Valor Total da Devolução (R$ ") +
                           valor(d.total_desconto) + QStringLiteral("). Deseja Continuar!");
  if (MessageDlg(pergunta, TMsgDlgType::mtInformation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes)
    return;
  auto apaga = novaQuery(QStringLiteral("DELETE") + filtro);
  apaga->paramByName(QStringLiteral("CODIGO")).setValue(codigo);
  apaga->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(d.pedido_devolvido);
  apaga->execSql();
  CanClose = false;
}

// Sorts the title list by the clicked column by running its query again with an ORDER BY. The
// column has to exist in the grid and in the open result, since its name goes into the SQL as a
// quoted identifier; a click on anything else is ignored.
void TF_Instrucao_Titulo::ordenaTitulos(int coluna) {
  if (!Q_Titulo.isActive() || coluna < 0 || coluna >= int(DBGrid_Titulo->Columns.size()))
    return;
  const QString campo = DBGrid_Titulo->Columns[size_t(coluna)].FieldName;
  if (!Q_Titulo.findField(campo))
    return;
  QString sql = Q_Titulo.sql().text();
  const int marca = sql.indexOf(QStringLiteral("/* Clausula ORDER BY T*/"));
  sql = marca >= 0 ? sql.left(marca) : QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") X");
  QString nome = campo;
  nome.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  sql += QStringLiteral("\n/* Clausula ORDER BY T */\nORDER BY \"") + nome + QLatin1Char('"');
  // Kept so that B_ConfirmarClick can put the same order around the wizard's query when it
  // rebuilds it.
  ordem_ = nome;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The destructor restores the cursor on every way out, including an exception from reopening the
  // query, which would otherwise leave the wait cursor on.
  struct Volta {
    ~Volta() { QApplication::restoreOverrideCursor(); }
  } volta;
  Q_Titulo.close();
  Q_Titulo.sql().setText(sql);
  defineParametros(Q_Titulo);
  Q_Titulo.open();
}

namespace {

// The goods-return wizard's "&Instrução": the screen in its returns mode on the return's titles.
void instrucaoDaDevolucao(const zorda::sales::returns::AberturaInstrucao& a) {
  auto* f = zorda::ui::create<TF_Instrucao_Titulo>(a.owner ? a.owner : TApplication::current());
  F_Instrucao_Titulo = f;
  // The return that was current is remembered and put back at the end, so a screen opened while
  // another return is in progress does not disturb that one.
  zorda::sales::returns::DevolucaoEmAndamento* anterior = F_Devolucao_Mercadoria_Corrente;
  F_Devolucao_Mercadoria_Corrente = a.devolucao;
  // Undoes the set-up however ShowModal ends, an exception included. The mode is switched off and
  // the previous return restored before the form is freed, so that nothing run during its
  // destruction takes it to be still in returns mode.
  struct Libera {
    TF_Instrucao_Titulo* f;
    zorda::sales::returns::DevolucaoEmAndamento* anterior;
    ~Libera() {
      f->devolucao = false;
      F_Devolucao_Mercadoria_Corrente = anterior;
      if (F_Instrucao_Titulo == f)
        F_Instrucao_Titulo = nullptr;
      f->Free();
    }
  } libera{f, anterior};
  // Has to be set before ShowModal, because FormShow asks modoDevolucao whether to keep this query
  // or open the screen's own.
  f->devolucao = true;
  f->Q_Titulo.close();
  f->Q_Titulo.sql().setText(a.devolucao ? a.devolucao->sql_titulos_abertos : QString());
  // The parameter exists once the text is set, so the order of text, parameter and open matters.
  f->Q_Titulo.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(a.sequencialPedido);
  f->Q_Titulo.open();
  // These controls would build or filter the screen's own query, which is not the one shown here.
  for (QWidget* w : std::initializer_list<QWidget*>{f->cb_Campo, f->cb_Operador, f->cb_Periodo, f->cb_Empresa, f->b_Pesquisar, f->b_SelecionarTodos})
    w->setEnabled(false);
  // The text is set without running ed_InstrucaoExit, so the species stays disabled and the label
  // shows the description that was handed in. An empty code leaves the field for the user.
  if (!a.codigoInstrucao.isEmpty()) {
    f->ed_Instrucao->setText(a.codigoInstrucao);
    f->lbl_Instrucao->setCaption(a.descricaoInstrucao);
  }
  f->ShowModal();
}

}  // namespace

// The returns code opens this screen through a hook, which is filled here with
// instrucaoDaDevolucao; passing false empties it again.
void InstalaInstrucaoDevolucao(bool instala) {
  zorda::sales::returns::abreInstrucaoDevolucao = instala ? zorda::sales::returns::AberturaInstrucaoDevolucao(&instrucaoDaDevolucao) : nullptr;
}

namespace {

// Registers the screen under its class name when this static object is initialised. The callback
// opens it in normal mode, as the devolucao flag is not set.
const ScreenRegistration registro({QStringLiteral("TF_Instrucao_Titulo"), {}, {}, [](const QStringList&) {
                                     auto* f = zorda::ui::create<TF_Instrucao_Titulo>(TApplication::current());
                                     F_Instrucao_Titulo = f;
                                     struct Libera {
                                       TF_Instrucao_Titulo* f;
                                       // Frees the form on an exception too; its destructor then
                                       // clears F_Instrucao_Titulo.
                                       ~Libera() { f->Free(); }
                                     } libera{f};
                                     f->ShowModal();
                                   }});

}  // namespace

}  // namespace zorda::finance::receivables
