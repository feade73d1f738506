// The codes of the modality editor's title and bill sub-pages: a boleto's bar code or typeable line
// checked and cut into the row by the bar-code layout type of the payee bank, the field grid of the
// cut columns, and the collection code of a bill or tax with its four blocks. The rules on values are
// in CodigoBarraBoleto; this file moves them between the controls, the row and the layout tables.
#include "finance/payables/CodigoBarraBoleto.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"

namespace zorda::finance::payables {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::FieldType;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

// The query comes back unopened: each caller binds its parameters first and then opens it. Without
// DataModule_Library the connection is set to null.
std::unique_ptr<zorda::data::Query> consulta(const QString& sql) {
  auto q = std::make_unique<zorda::data::Query>();
  q->setConnection(DataModule_Library ? &DataModule_Library->Database1 : nullptr);
  q->sql().setText(sql);
  return q;
}

// A null field counts as text, so the result of findField can be passed straight in even when the
// row has no such column. Dates and other non-numeric types also fall to text.
TipoColunaBoleto tipoDoCampo(const zorda::data::Field* f) {
  if (!f)
    return TipoColunaBoleto::Texto;
  switch (f->dataType()) {
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::Bcd:
      return TipoColunaBoleto::Flutuante;
    case FieldType::Smallint:
    case FieldType::Integer:
      return TipoColunaBoleto::Inteiro;
    default:
      return TipoColunaBoleto::Texto;
  }
}

// Item 1 of the radio group is the typeable line; another item, or a page without the group, means
// bar code. The layout queries below use the same split as TIPO 1 or 0.
bool ehLinhaDigitavel(const TRadioGroup* g) { return g && g->ItemIndex() == 1; }

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");

}  // namespace

// Gives 0 both when the bank has no layout type marked as default and when the marked row holds a
// null id, so a caller can test one value.
int TF_Titulo_Pagar_Detalhe_Modalidade::RetornaTipoCodBarPadrao(const QVariant& banco) {
  auto q = consulta(QStringLiteral("SELECT ID_TIPO_CODBAR FROM ZORDA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = :B AND CODIGO_BARRA_PADRAO = 1"));
  q->paramByName(QStringLiteral("B")).setValue(banco);
  q->open();
  return q->isEmpty() || q->field(0).isNull() ? 0 : q->field(0).asInteger();
}

// Reads the code from the page's edit, loads the layout pieces of the row's ID_TIPO_CODBAR, has
// CortaCodigoBoleto cut the code and writes the results to the row's columns. It ends by
// rebuilding the grid from the row, so the row must be filled before MontaGridCamposBoleto runs.
void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto() {
  Pagina* p = paginaAtual();
  if (!p || !p->codBarTitulo || !p->leiauteTitulo)
    return;
  const QString codigo = p->codBarTitulo->Text();
  // A lone exclamation mark is treated like an empty edit, as in CodigoBarraTituloEnter.
  if (codigo.isEmpty() || codigo == u"!")
    return;
  DataSet& m = *row();
  const int tipo = ehLinhaDigitavel(p->leiauteTitulo) ? 1 : 0;
  auto q = consulta(QStringLiteral("SELECT ORDEM, DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO FROM ZORDA_FIN.V_CONFIG_BOLETO"
                                   " WHERE ID_TIPO_CODBAR = :ID AND TIPO = :TIPO ORDER BY ORDEM"));
  q->paramByName(QStringLiteral("ID")).setValue(m.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).asVariant());
  q->paramByName(QStringLiteral("TIPO")).setValue(tipo);
  q->open();
  std::vector<CampoLeiauteBoleto> campos;
  // NOME_CAMPO is trimmed because it is used below as a column name of the row, where padding
  // would make the lookup fail.
  for (q->first(); !q->eof(); q->next())
    campos.push_back({q->field(0).asInteger(), q->field(1).asString(), q->field(2).asString().trimmed(), q->field(3).asInteger(),
                      q->field(4).asInteger()});
  if (campos.empty()) {
    MontaGridCamposBoleto();  // nothing to cut; the grid shows the type as it stands
    return;
  }
  // The callback tells the cutting routine the type of each target column, so the routine itself
  // needs no dataset.
  const CorteCodigoBoleto corte =
      CortaCodigoBoleto(codigo, campos, [&m](const QString& nome) { return tipoDoCampo(m.findField(nome)); });
  // The values returned are written even when the cut also reports an error, and a failing write
  // is held back as text. Both wait until the grid is rebuilt, so the user sees the row's real
  // state behind the message. The error of the cut takes precedence over that of a write.
  QString erro = corte.erro;
  try {
    for (const auto& [nome, valor] : corte.valores)
      m.fieldByName(nome).setValue(valor);
  } catch (const std::exception& e) {
    if (erro.isEmpty())
      erro = QString::fromUtf8(e.what());
  }
  MontaGridCamposBoleto();
  if (!erro.isEmpty()) {
    MessageDlg(erro, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
}

// Shows one grid line per column of the current layout type, with the value the row holds now. It
// reads from the row only; SetaValorCampoBoleto carries values the other way.
void TF_Titulo_Pagar_Detalhe_Modalidade::MontaGridCamposBoleto() {
  Pagina* p = paginaAtual();
  if (!p || !p->leiauteTitulo || !row()->isActive())
    return;
  DataSet& m = *row();
  const QVariant id = m.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).asVariant();
  if (id.isNull())
    return;
  // DISTINCT folds repeated rows, so a column that the layout cuts in several pieces under one
  // description appears once.
  auto q = consulta(QStringLiteral("SELECT DISTINCT DESCRICAO, NOME_CAMPO FROM ZORDA_FIN.V_CONFIG_BOLETO"
                                   " WHERE NVL(ID_TIPO_CODBAR, 0) = :ID AND TIPO = :TIPO"));
  q->paramByName(QStringLiteral("ID")).setValue(id);
  q->paramByName(QStringLiteral("TIPO")).setValue(ehLinhaDigitavel(p->leiauteTitulo) ? 1 : 0);
  q->open();
  // While this flag is up SetaValorCampoBoleto returns at once; otherwise the appends and posts
  // below could write half-filled grid lines back to the row. The local struct lowers it on the
  // early return and on an exception as well.
  montandoGrid_ = true;
  struct Fim {
    bool& b;
    ~Fim() { b = false; }
  } fim{montandoGrid_};
  // Closed before the empty check, so a type without a layout leaves the grid inactive instead of
  // showing the columns of the previous type.
  Q_Grid.close();
  if (q->isEmpty())
    return;
  Q_Grid.open();
  for (q->first(); !q->eof(); q->next()) {
    const QString nome = q->field(1).asString().trimmed();
    const zorda::data::Field* f = m.findField(nome);
    Q_Grid.append();
    Q_Grid.fieldByName(QStringLiteral("DESCRICAO_CAMPO")).setValue(q->field(0).asString());
    Q_Grid.fieldByName(QStringLiteral("NOME_CAMPO")).setValue(nome);
    // A layout name with no matching column in the row still gets its line, passed on as a null
    // value of text type.
    Q_Grid.fieldByName(QStringLiteral("VALOR_CAMPO")).setValue(ValorGridBoleto(f ? f->asVariant() : QVariant(), tipoDoCampo(f)));
    Q_Grid.post();
  }
  Q_Grid.first();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool todosCampos) {
  DataSet& m = *row();
  if (montandoGrid_ || (m.state() != DataSetState::Edit && m.state() != DataSetState::Insert) || !Q_Grid.isActive() || Q_Grid.isEmpty())
    return;
  auto escreve = [&] {
    const QString nome = Q_Grid.fieldByName(QStringLiteral("NOME_CAMPO")).asString();
    if (!nome.isEmpty())
      m.fieldByName(nome).setValue(Q_Grid.fieldByName(QStringLiteral("VALOR_CAMPO")).asString());
  };
  if (!todosCampos) {
    escreve();
    return;
  }
  // A line still being edited is posted first, so that the walk below starts from a settled grid
  // and reads the value just typed.
  if (Q_Grid.state() == DataSetState::Edit || Q_Grid.state() == DataSetState::Insert)
    Q_Grid.post();
  // The walk moves the grid's cursor; the record number is kept to put the user back on the same
  // line.
  const int atual = Q_Grid.recNo();
  montandoGrid_ = true;
  for (Q_Grid.first(); !Q_Grid.eof(); Q_Grid.next())
    escreve();
  Q_Grid.setRecNo(atual);
  montandoGrid_ = false;
}

// The order matters: the bank is demanded first, then the code is verified, and only a code that
// passed is copied and cut. Each refusal sets the focus and aborts, so the later steps do not run.
void TF_Titulo_Pagar_Detalhe_Modalidade::CodigoBarraTituloExit(Pagina& p) {
  DataSet& m = *row();
  const QString codigo = p.codBarTitulo->Text();
  const bool banco = p.nome == u"BANRISUL" || p.nome == u"SAFRA" || p.nome == u"SOFISA" || p.nome == u"SICOOB";
  if (banco && p.bancoTitulo && p.bancoTitulo->Text().trimmed().isEmpty() && !codigo.trimmed().isEmpty()) {
    MessageBox(texto("Informe o banco do fornecedor/pagamento para continuar!"), kAdvertencia, MB_ICONWARNING);
    p.bancoTitulo->setFocus();
    Abort();
  }
  const bool linha = ehLinhaDigitavel(p.leiauteTitulo);
  // Only the modalities named by ModalidadeBoletoVerificada are checked here; under another
  // modality the code goes on to the steps below unverified.
  if (!codigo.isEmpty() && ModalidadeBoletoVerificada(p.nome, m.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString())) {
    const QString erro = VerificaCodigoBoleto(codigo, linha);
    if (!erro.isEmpty()) {
      MessageDlg(erro, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      p.codBarTitulo->setFocus();
      Abort();
    }
  }
  // This page also stores the code in bar-code form, so a typeable line is converted before it is
  // written.
  if (p.nome == u"SANTANDER" && !codigo.isEmpty() && editandoLinha())
    m.fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).setValue(linha ? LinhaDigitavelParaCodigoBarra(codigo) : codigo);
  // On exit only a typeable line is cut into columns, while CodigoBarraTituloEnter starts the cut
  // under either layout.
  if (linha)
    SetarCodBarraBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CodigoBarraTituloEnter(Pagina& p) {
  const QString t = p.nome == u"CITIBANK" ? p.codBarTitulo->Text().trimmed() : p.codBarTitulo->Text();
  if (!t.isEmpty() && t != u"!")
    SetarCodBarraBoleto();
}

// Needs the payee bank, because the layout type is looked up by type and bank together. A type
// that does not belong to the bank gives an empty caption, and the grid is then rebuilt for the
// type in the row.
void TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarExit(Pagina& p) {
  DataSet& m = *row();
  const QVariant banco = m.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).asVariant();
  if (banco.isNull() || banco.toString().trimmed().isEmpty()) {
    MessageBox(texto("Informe o banco do fornecedor/pagamento para continuar!"), kAdvertencia, MB_ICONWARNING);
    if (p.bancoTitulo)
      p.bancoTitulo->setFocus();
    Abort();
  }
  auto q = consulta(QStringLiteral("SELECT DESCRICAO FROM ZORDA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = :ID AND CODIGO_BANCO = :B"));
  q->paramByName(QStringLiteral("ID")).setValue(m.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).asVariant());
  q->paramByName(QStringLiteral("B")).setValue(banco);
  q->open();
  if (p.lblTipoCodBar)
    p.lblTipoCodBar->setCaption(q->isEmpty() ? QString() : q->field(0).asString());
  MontaGridCamposBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaTipoCodBar(Pagina& p) {
  DataSet& m = *row();
  if (p.nome == u"BB" && m.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).isNull()) {
    if (p.bancoTitulo)
      p.bancoTitulo->setFocus();
    return;
  }
  if (p.tipoCodBar)
    p.tipoCodBar->setFocus();
  // The bank goes in as a bound value of the lookup's own query.
  ValoresPesquisa valores;
  valores.push_back({QStringLiteral("BANCO"), m.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).asVariant()});
  // The first number after the values is the position of the result column: 2 is ID_TIPO_CODBAR,
  // which is stored below. Reordering the select list means changing it too.
  const QVariant v = F_PesquisaGlobal2->Open(texto("SELECT T.DESCRICAO \"Descrição\", T.ID_TIPO_CODBAR \"Código\" FROM ZORDA_FIN.TIPO_CODBAR T"
                                                   " WHERE T.CODIGO_BANCO = :BANCO ORDER BY T.DESCRICAO"),
                                             valores, 2, 1, 1, pgWordSearch);
  if (!v.isValid() || v.isNull() || !editandoLinha())
    return;
  m.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).setValue(v);
  // The type was set by code and not typed, so the exit is called directly to refresh the caption
  // and the grid.
  TipoCodBarExit(p);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CodigoBarraContasExit(Pagina& p) {
  if (!p.codBarContas)
    return;
  const QString codigo = p.codBarContas->Text().trimmed();
  if (codigo.isEmpty())
    return;
  TCodBarFEBRABAN c;
  // The issue date goes in along with the code. On an error nothing has been written yet, so a
  // refused code leaves the row untouched by this method.
  const QString erro = DecompoeCodigoBarraArrecadacao(codigo, titulo("DATA_EMISSAO").toDate(), c);
  if (!erro.isEmpty()) {
    MessageDlg(erro, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    p.codBarContas->setFocus();
    Abort();
  }
  DataSet& m = *row();
  if (editandoLinha()) {
    // A code without a due date leaves the date already in the row; the end of this method then
    // keeps that edit open for typing.
    if (c.DataVencimento.isValid())
      m.fieldByName(QStringLiteral("DATA_VENCIMENTO_BOLETO")).setValue(QDateTime(c.DataVencimento, QTime(0, 0)));
    m.fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).setValue(c.codigoBarra);
    m.fieldByName(QStringLiteral("LINHA_DIGITAVEL_BLOCO1")).setValue(c.linhaDigitavelBloco1);
    m.fieldByName(QStringLiteral("LINHA_DIGITAVEL_BLOCO2")).setValue(c.linhaDigitavelBloco2);
    m.fieldByName(QStringLiteral("LINHA_DIGITAVEL_BLOCO3")).setValue(c.linhaDigitavelBloco3);
    m.fieldByName(QStringLiteral("LINHA_DIGITAVEL_BLOCO4")).setValue(c.linhaDigitavelBloco4);
    m.fieldByName(QStringLiteral("LINHA_DIGITAVEL_BOLETO"))
        .setValue(c.linhaDigitavelBloco1 + c.linhaDigitavelBloco2 + c.linhaDigitavelBloco3 + c.linhaDigitavelBloco4);
    m.fieldByName(QStringLiteral("VALOR")).setValue(c.Valor);
    if (p.nome == u"SANTANDER")
      m.fieldByName(QStringLiteral("VALOR_DOCUMENTO")).setValue(c.Valor);
  }
  if (p.vencimentoContas)
    p.vencimentoContas->setReadOnly(c.DataVencimento.isValid());
}

// Runs as the user leaves one of the four blocks. It checks that block, and once
// CodigoDosBlocosArrecadacao yields a code it puts the code in the row and the code edit and lets
// CodigoBarraContasExit do the rest, as if it had been typed there.
void TF_Titulo_Pagar_Detalhe_Modalidade::BlocoContasExit(Pagina& p, TDBEdit* bloco) {
  if (!ehLinhaDigitavel(p.leiauteContas) || p.blocosContas.size() != 4)
    return;
  const QString texto1 = bloco->Text();
  if (texto1.isEmpty())
    return;
  const bool focoNoCodigo = p.nome == u"SOFISA" || p.nome == u"BANRISUL";
  const QString b1 = p.blocosContas[0]->Text();
  const QString erro = VerificaBlocoArrecadacao(texto1, b1);
  if (!erro.isEmpty()) {
    // The kind of failure is read from the message text and decides the dialog type and the focus.
    // The words searched for must therefore stay identical to those VerificaBlocoArrecadacao
    // writes.
    const bool digito = erro.contains(texto("Verificardo"));
    const bool primeiro = erro.contains(QStringLiteral("Bloco 1"));
    MessageDlg(erro, digito ? TMsgDlgType::mtError : TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    if (primeiro && focoNoCodigo && p.codBarContas)
      p.codBarContas->setFocus();
    else if (digito && focoNoCodigo)
      p.blocosContas[0]->setFocus();
    else
      bloco->setFocus();
    Abort();
  }
  const QString codigo = CodigoDosBlocosArrecadacao(b1, p.blocosContas[1]->Text(), p.blocosContas[2]->Text(), p.blocosContas[3]->Text());
  if (codigo.isEmpty())
    return;
  // The completed code is checked as a whole by the code's own exit; refused, the row and the code
  // edit keep what they held before this exit.
  zorda::data::Field& campo = row()->fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO"));
  const QVariant antes = campo.asVariant();
  const QString textoAntes = p.codBarContas ? p.codBarContas->Text() : QString();
  if (editandoLinha())
    campo.setValue(codigo);
  // The qualified call runs QLineEdit's own setText. The control has to hold the new code because
  // CodigoBarraContasExit reads it from there and not from the row.
  if (p.codBarContas)
    p.codBarContas->QLineEdit::setText(codigo);
  // Abort leaves by exception, so it is caught here too. Restoring the column and the edit is
  // enough for a refused code, since that method writes its other columns only after the code was
  // accepted. The rethrow keeps the exit from completing.
  try {
    CodigoBarraContasExit(p);
  } catch (...) {
    if (editandoLinha())
      campo.setValue(antes);
    if (p.codBarContas)
      p.codBarContas->QLineEdit::setText(textoAntes);
    throw;
  }
}

// Mode B opens the code edit and locks the blocks; another mode does the reverse, so only one of
// the two inputs can be typed at a time.
void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaEdicaoContasTributos(const QString& modo) {
  Pagina* p = paginaAtual();
  if (!p || !p->codBarContas || !row()->isActive())
    return;
  const bool barra = modo == u"B";
  p->codBarContas->setReadOnly(!barra);
  for (TDBEdit* b : p->blocosContas)
    b->setReadOnly(barra);
  // Applies to the stored code the rule CodigoBarraContasExit applies to a typed one: a due date
  // carried by the code may not be edited.
  if (p->vencimentoContas)
    p->vencimentoContas->setReadOnly(
        CodigoBarraTemVencimento(row()->fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).asString(), titulo("DATA_EMISSAO").toDate()));
  if (TDBEdit* v = p->ctl<TDBEdit>(QStringLiteral("edtValorContas_") + p->nome))
    v->setReadOnly(true);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CodigoPagamentoExit() {
  DataSet& m = *row();
  const QString codigo = m.fieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).asString().trimmed();
  if (codigo.isEmpty() || codigo == u"0")
    return;
  bool achou = false;
  QVariant id, descricao;
  // A failed lookup returns from the catch, apart from a code that was not found, so a database
  // error does not clear the id and description.
  try {
    auto q = consulta(QStringLiteral("SELECT ID_PARAMETRO_PAGAMENTO_INSS, DESCRICAO FROM ZORDA_RH.PARAMETRO_PAGAMENTO_INSS WHERE CODIGO = :C"));
    q->paramByName(QStringLiteral("C")).setValue(codigo);
    q->open();
    if (q->isEmpty()) {
      achou = false;
    } else {
      achou = true;
      id = q->field(0).value();
      descricao = q->field(1).value();
    }
  } catch (const std::exception&) {
    return;  // a failed lookup leaves the columns as they are
  }
  if (!editandoLinha())
    return;
  if (achou) {
    m.fieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")).setValue(id);
    m.fieldByName(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS")).setValue(descricao);
    return;
  }
  MessageDlg(texto("Atenção! \r\nCódigo de Pagamento não localizado!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  m.fieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")).clear();
  m.fieldByName(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS")).clear();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaCodigoPagamento() {
  const QVariant v = F_PesquisaGlobal2->Open(texto("SELECT P.CODIGO \"Código\", SUBSTR(P.DESCRICAO, 1, 250) \"Descrição\""
                                                   " FROM ZORDA_RH.PARAMETRO_PAGAMENTO_INSS P ORDER BY P.DESCRICAO"),
                                             1, 2, 1, pgWordSearch);
  if (!v.isValid() || v.isNull() || !editandoLinha())
    return;
  // Only the code is taken from the lookup; the exit then finds its id and description, as for a
  // typed code.
  row()->fieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).setValue(v);
  CodigoPagamentoExit();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaCodigoGps(bool tipoDocumento) {
  // The fixed list as the lookup's statement, without a search word.
  QStringList linhas;
  ValoresPesquisa valores;
  int i = 0;
  // Each entry becomes one SELECT from DUAL with its own numbered parameters, joined by UNION ALL.
  // For i = 1 they are C1, D1 and T1, matching the three names pushed to valores, so text and
  // values must be numbered alike.
  for (const CodigoGps& c : SQL_TipoDocUnb) {
    linhas << texto("SELECT %2:C%1 \"Código\", :D%1 \"Descrição\", :T%1 \"Tipo documento\" FROM DUAL")
                  .arg(i)
                  .arg(i == 0 ? QStringLiteral("/*PRG #6018 */ ") : QString());
    valores.push_back({QStringLiteral("C%1").arg(i), c.codigo});
    valores.push_back({QStringLiteral("D%1").arg(i), c.descricao});
    valores.push_back({QStringLiteral("T%1").arg(i), c.tipoDocumento});
    ++i;
  }
  // Column 3 is the document type and column 1 the code, matching the target column chosen below
  // by the same flag.
  const QVariant v = F_PesquisaGlobal2->Open(linhas.join(QStringLiteral(" UNION ALL ")), valores, tipoDocumento ? 3 : 1, 1, 1, pgSingle);
  if (!v.isValid() || v.isNull() || !editandoLinha())
    return;
  row()->fieldByName(QLatin1String(tipoDocumento ? "TIPO_DOCUMENTO" : "CODIGO_RECEITA_TRIBUTO")).setValue(v.toString());
}

}  // namespace zorda::finance::payables
