// The header's company and partner fields: the company checked against the user's permission, the
// supplier or customer looked up by code or CNPJ (suppliers sharing a CNPJ chosen in a lookup bound
// with the CNPJ), inactive entities refused, and the invoice number's mask by the partner's kind.
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo_sql.h"
#include "purchasing/inbound/U_Nota_Entrada_Novo.h"

namespace zorda::purchasing::inbound {

using namespace zorda::framework;
using consulta::abre;
using consulta::escolhido;
using consulta::limpa;
using consulta::pesquisa;
using zorda::data::Field;

namespace {


}  // namespace

// The chosen code goes into the field bound to DBEdtCodigoEmpresa and DBEdtCodigoEmpresaExit is
// then run by pesquisaDoCampo, so a company picked here passes the same permission check as a
// typed one.
void TF_Nota_Entrada_Detalhe_Novo::b_empresaClick(TComponent*) {
  pesquisaDoCampo(DBEdtCodigoEmpresa, btnPesquisaEmpresa, sql::kPesquisaEmpresas, 1, false,
                  &TF_Nota_Entrada_Detalhe_Novo::DBEdtCodigoEmpresaExit);
}

// Does not go through pesquisaDoCampo because the lookup, the confirming query and the field
// written all depend on the partner's kind. The kind is read from the caption of lblParceiro:
// exactly "Cliente" means a customer, any other text a supplier.
void TF_Nota_Entrada_Detalhe_Novo::b_fornecedorClick(TComponent*) {
  if (!podeFocar(DBEdtCodigoParceiro))
    return;
  DBEdtCodigoParceiro->setFocus();
  // Makes validaFornecedor see a changed code. If the record holds 120 and 120 is picked again, a
  // remembered "120" would end the validation early and nothing would be reloaded. It comes after
  // setFocus because ParceiroEnter writes the same variable.
  vCGCFornecedorold = QStringLiteral("0");
  TF_PesquisaGlobal5* p = F_PesquisaGlobal5;
  if (!p)
    return;
  const bool cliente = lblParceiro->text() == QLatin1String("Cliente");
  const QVariant codigo = p->Open(QString::fromUtf8(cliente ? sql::kPesquisaClientes : sql::kPesquisaFornecedores), 2, 1, 1,
                                  pgWordSearch, QStringLiteral("Razão Social"));
  if (!escolhido(codigo))
    return;
  // 1.
  codigo_fornecedor_pesquisa_lupa = codigo.toDouble();
  // The pick is read back from the database. When no row confirms it, confirmado stays an invalid
  // QVariant, and that is what goes into the code field below.
  auto q = abre(cliente ? sql::kClienteDaPesquisa : sql::kFornecedorDaPesquisa, {{"CODIGO", codigo}});
  const QVariant confirmado = q->isEmpty() ? QVariant() : q->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value();
  if (!editando())
    MainTable->edit();
  Field& campoCodigo = campoNota(cliente ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR");
  // 2. A complement's origin invoice belongs to the partner it was typed for.
  const QString mostrado = DBEdtCodigoParceiro->Text().trimmed();
  // Worked out before the new code is stored, while the edit still shows the previous partner.
  // With "120" shown and 345 confirmed the result is true, provided the complement's edit is on
  // view; an empty edit means there was no earlier partner to disagree with.
  const bool outroParceiro = !mostrado.isEmpty() && confirmado.toString() != mostrado && !DBEdtNotaComplemento->isHidden() &&
                             DBEdtNotaComplemento->isVisibleTo(this);
  if (outroParceiro)
    MessageDlg(QStringLiteral("A Nota Fiscal de origem informada não pertence a esse fornecedor!"), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbYes);
  campoCodigo.setValue(confirmado);
  if (!q->isEmpty())
    campoNota("ID_ENTIDADE").setValue(q->fieldByName(QStringLiteral("ID_ENTIDADE")).value());
  // The code edit is passed as the sender, so the partner is searched by code and not by CNPJ.
  ParceiroExit(DBEdtCodigoParceiro);
  // Reached only when ParceiroExit returns normally. An inactive partner aborts it with an
  // exception, and the origin invoice then stays as typed.
  if (outroParceiro) {
    limpa(campoNota("NOTA_COMPLEMENTO"));
    limpa(campoNota("SERIE_COMPLEMENTO"));
  }
  // 3.
  ajustaAlturaCabecalho();
}

void TF_Nota_Entrada_Detalhe_Novo::ParceiroChange(TComponent*) {
  // Only a change made while the code edit has the focus counts; a value the program writes while
  // the focus is elsewhere leaves the current accounts alone.
  if (!DBEdtCodigoParceiro->hasFocus() || !MainTable || !editando())
    return;
  if (valida_comissao)
    limpa(campoNota("ID_CONTA_CORRENTE_AGENTE"));
  if (valida_comissao_compra || valida_fechamento_frete_compra)
    limpa(campoNota("ID_CONTA_CORRENTE_ENTIDADE"));
}

void TF_Nota_Entrada_Detalhe_Novo::btnPesquisaMoedaClick(TComponent*) {
  pesquisaDoCampo(DBEdtMoeda, btnPesquisaMoeda, sql::kPesquisaIndices, 2, false, &TF_Nota_Entrada_Detalhe_Novo::DBEdtMoedaExit);
}

// DESCRICAO_INDICE is a copy kept beside the code, so it has to follow every outcome: a found
// description is written, while an empty code, an unknown one or a null description clears it.
void TF_Nota_Entrada_Detalhe_Novo::DBEdtMoedaExit(TComponent*) {
  if (!editando())
    return;
  QVariant descricao;
  if (!campoNota("CODIGO_INDICE").isNull()) {
    auto q = abre(sql::kDescricaoIndice, {{"CODIGO_INDICE", campoNota("CODIGO_INDICE").value()}});
    if (!q->isEmpty())
      descricao = q->fieldByName(QStringLiteral("DESCRICAO")).value();
  }
  if (descricao.isValid() && !descricao.isNull())
    campoNota("DESCRICAO_INDICE").setValue(descricao);
  else
    limpa(campoNota("DESCRICAO_INDICE"));
}

void TF_Nota_Entrada_Detalhe_Novo::btnPesquisaSolicitanteClick(TComponent*) {
  pesquisaDoCampo(DBEdtSolicitante, btnPesquisaSolicitante, sql::kPesquisaSolicitantes, 2, true,
                  &TF_Nota_Entrada_Detalhe_Novo::DBEdtSolicitanteExit);
}

// Shared by the company, currency and requester buttons. The exit handler is called by hand with
// the button as its sender, after the value is stored, so that it validates the new code and fills
// the fields that depend on it.
void TF_Nota_Entrada_Detalhe_Novo::pesquisaDoCampo(TDBEdit* campo, TComponent* botao, const char* texto, int coluna, bool palavra,
                                                   void (TF_Nota_Entrada_Detalhe_Novo::*saida)(TComponent*)) {
  // A field that cannot take the focus does not stop the search here, unlike in b_fornecedorClick.
  if (podeFocar(campo))
    campo->setFocus();
  const QVariant codigo = pesquisa(texto, coluna, palavra);
  // Leaving before the edit call means a cancelled lookup does not put the record into edit state.
  if (!escolhido(codigo))
    return;
  // Must come before setValue, and also before the exit handler, since the company and currency
  // handlers return at once when the record is not being edited.
  if (!editando())
    MainTable->edit();
  campo->Field()->setValue(codigo);
  (this->*saida)(botao);
}

// The requester's name, and a requester whose entity is inactive refused. The name is written only
// while the invoice is being changed: a record only looked at keeps its stored one.
void TF_Nota_Entrada_Detalhe_Novo::DBEdtSolicitanteExit(TComponent*) {
  // Stays null when the invoice has no requester, which is why achou tests the pointer before
  // asking whether the dataset is empty.
  consulta::Lida q;
  if (!campoNota("CODIGO_FUNCIONARIO").isNull())
    q = abre(sql::kSolicitante, {{"CODIGO_FUNCIONARIO", campoNota("CODIGO_FUNCIONARIO").value()}});
  const bool achou = q && !q->isEmpty();
  if (editando()) {
    if (achou)
      campoNota("NOME").setValue(q->fieldByName(QStringLiteral("NOME")).value());
    else
      limpa(campoNota("NOME"));
  }
  // Stands outside the editing test, so an inactive requester is refused on a record that is only
  // being looked at too. Any result other than 1 counts as inactive.
  if (achou && EntidadeAtiva(q->fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat()) != 1) {
    MessageDlg(QStringLiteral("Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdtCodigoEmpresaExit(TComponent*) {
  if (!editando())
    return;
  auto q = abre(sql::kEmpresaPermitida, {{"CODIGO_EMPRESA", campoNota("CODIGO_EMPRESA").value()}});
  if (q->isEmpty()) {
    MessageDlg(QStringLiteral("Empresa não permitida ou não cadastrada!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    // The code is emptied and the focus moved before Abort, because Abort leaves by an exception
    // and nothing after it would run. The name, state and country of the previous company are not
    // touched on this path.
    campoNota("CODIGO_EMPRESA").clear();
    DBEdtCodigoEmpresa->setFocus();
    Abort();
  }
  campoNota("RAZAO_SOCIAL_EMPRESA").setValue(q->fieldByName(QStringLiteral("RAZAO_SOCIAL")).value());
  campoNota("UF_EMPRESA").setValue(q->fieldByName(QStringLiteral("UF")).value());
  campoNota("CODIGO_PAIS").setValue(q->fieldByName(QStringLiteral("CODIGO_PAIS")).value());
  AtualizaPainelConsultaChave();
  // An access key already entered is put through its own exit check again for the new company. The
  // remembered key is emptied and the error flag set back to "N" first, so the check does not
  // start from the previous company's result.
  if (!campoNota("CHAVE_ACESSO_NFE").asString().trimmed().isEmpty()) {
    v_ChaveAcessoNfe.clear();
    ErroChaveAcessoSefaz = QStringLiteral("N");
    DBEdit_ChaveAcessoNFeExit(DBEdtChaveAcesso);
  }
}

// The code held on entry is what validaFornecedor compares with on the way out to tell whether the
// supplier changed.
void TF_Nota_Entrada_Detalhe_Novo::ParceiroEnter(TComponent*) {
  vCGCFornecedorold = campoNota("CODIGO_FORNECEDOR").asString();
  atualizaCamposParceiro();
}

void TF_Nota_Entrada_Detalhe_Novo::atualizaCamposParceiro() {
  const bool vazios = DBEdtCodigoParceiro->Text().trimmed().isEmpty() && DBEdtCNPJParceiro->Text().trimmed().isEmpty();
  // The form's active control, also while another window is in front (or the form is not yet active).
  const QWidget* ativo = DBEdtCodigoParceiro->window()->focusWidget();
  const bool focados = ativo == DBEdtCodigoParceiro || ativo == DBEdtCNPJParceiro;
  for (QWidget* w : std::initializer_list<QWidget*>{edtPlaceholderCodigo, edtPlaceholderCNPJ, DBEdtCodigoParceiro, DBEdtCNPJParceiro})
    w->raise();
  // The placeholders lie over the real edits and are switched by stacking order, not by
  // visibility. They come to the front only when both edits are empty and neither has the focus; a
  // CNPJ alone, or a click into either edit, brings both real edits forward.
  if (vazios && !focados) {
    edtPlaceholderCodigo->raise();
    edtPlaceholderCNPJ->raise();
  } else {
    DBEdtCodigoParceiro->raise();
    DBEdtCNPJParceiro->raise();
  }
  verificaPropriedadeParceiro();
}

void TF_Nota_Entrada_Detalhe_Novo::ParceiroExit(TComponent* Sender) {
  // 5., also after a check aborted the exit; a failure of its own reaches the caller as any other.
  const auto fim = [this] {
    // From here on the validated code is the remembered one, so leaving the field again without a
    // change does not reload the supplier.
    vCGCFornecedorold = campoNota("CODIGO_FORNECEDOR").asString();
    codigo_fornecedor_pesquisa_lupa = 0;
    atualizaCamposParceiro();
  };
  try {
    validaParceiroDeixado(Sender);
  } catch (...) {
    // The closing steps run before the exception goes on, so the placeholders and the remembered
    // code match the record even when an inactive partner was refused. Rethrowing keeps the abort
    // effective for the caller.
    fim();
    throw;
  }
  fim();
}

void TF_Nota_Entrada_Detalhe_Novo::validaParceiroDeixado(TComponent* Sender) {
  if (!editando())
    return;
  const bool cliente = lblParceiro->text() == QLatin1String("Cliente");
  auto* deixado = dynamic_cast<TDBEdit*>(Sender);
  // Code and CNPJ describe the same partner, so emptying one empties the other; otherwise a
  // deleted code would leave the old CNPJ standing beside it. A sender that is not a TDBEdit skips
  // this step.
  if (deixado && deixado->Text().trimmed().isEmpty()) {
    TDBEdit* outro = deixado == DBEdtCodigoParceiro ? DBEdtCNPJParceiro : DBEdtCodigoParceiro;
    if (outro->Field())
      limpa(*outro->Field());
  }
  // Has to be set before the two validations, which read it to decide whether to search by CNPJ or
  // by code.
  ctrl = Sender;
  if (cliente)
    validaCliente();
  else
    validaFornecedor();
  // 3. The state of the invoice's rural property.
  if (!campoNota("ID_PROPRIEDADE_RURAL").isNull()) {
    // Only a state found: a postal code not registered leaves the partner's.
    auto p = abre(sql::kPropriedadeUF, {{"ID_PROPRIEDADE_RURAL", campoNota("ID_PROPRIEDADE_RURAL").value()}});
    if (!p->isEmpty() && !p->fieldByName(QStringLiteral("UF")).isNull())
      campoNota("UF_CLIENTE_FORNECEDOR").setValue(p->fieldByName(QStringLiteral("UF")).value());
  }
  // The carrier data is refreshed only when the partner differs from the one last handled. The
  // remembered codes are updated after the call, so if it throws, the next exit tries again.
  if (campoNota("CODIGO_CLIENTE").asFloat() != v_codigo_cliente_old ||
      campoNota("CODIGO_FORNECEDOR").asFloat() != v_codigo_fornecedor_old) {
    AtualizaTransportadoraCTe();
    v_codigo_cliente_old = campoNota("CODIGO_CLIENTE").asFloat();
    v_codigo_fornecedor_old = campoNota("CODIGO_FORNECEDOR").asFloat();
  }
}

// Clears just the fields shared by both kinds of partner. The fields belonging to one kind, such
// as CODIGO_CLIENTE or CGC_FORNECEDOR, are left to the callers.
void TF_Nota_Entrada_Detalhe_Novo::limpaParceiro() {
  for (const char* c : {"CODIGO_CLIENTE_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR"})
    limpa(campoNota(c));
}

void TF_Nota_Entrada_Detalhe_Novo::validaFornecedor() {
  if (!editando())
    return;
  const QString codigo = campoNota("CODIGO_FORNECEDOR").asString();
  // An unchanged code needs no reload: entered with 120 and left with 120, it returns here with
  // the name, contract and masks untouched. An empty or zero code does not take this way out.
  if (codigo == vCGCFornecedorold && campoNota("CODIGO_FORNECEDOR").asFloat() != 0)
    return;
  // 2.
  limpa(campoNota("CODIGO_CLIENTE"));
  limpa(campoNota("RAZAO_SOCIAL_CLIENTE"));
  limpaParceiro();
  limpaContrato();
  // 3.
  const bool porCnpj = ctrl == DBEdtCNPJParceiro;
  // The query has a parameter for each key and only the one belonging to the edit just left is
  // filled from the record. A CNPJ can bring several suppliers, which are dealt with below.
  auto q = porCnpj ? abre(sql::kFornecedorParceiro, {{"CODIGO_FORNECEDOR", 0}, {"CGC_FORNECEDOR", campoNota("CGC_FORNECEDOR").asString()}})
                   : abre(sql::kFornecedorParceiro, {{"CODIGO_FORNECEDOR", campoNota("CODIGO_FORNECEDOR").value()},
                                                     {"CGC_FORNECEDOR", QString()}});
  // Must follow the query, which takes its key from these very fields. Clearing them before the
  // result is examined means that a code not found, an inactive supplier or a cancelled choice
  // leaves no supplier on the invoice.
  for (const char* c : {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "CGC_FORNECEDOR"})
    limpa(campoNota(c));
  limpaParceiro();
  // 4.
  if (q->isEmpty())
    return;
  QVariant escolhido, nome, uf;
  // Kept in a local because CGC_FORNECEDOR has just been cleared; it serves the choice among
  // several suppliers and is written back at the end.
  const QString cnpj = q->fieldByName(QStringLiteral("CGC")).asString();
  // Looks for a second row by stepping forward once, then returns to the first. The return matters
  // because the code below reads the current row.
  const auto varios = [&q] {
    q->next();
    const bool mais = !q->eof();
    q->first();
    return mais;
  };
  if (!varios()) {
    if (EntidadeAtiva(q->fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat()) != 1) {
      MessageDlg(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                 TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      Abort();
    }
    escolhido = q->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value();
    nome = q->fieldByName(QStringLiteral("RAZAO_SOCIAL")).value();
    uf = q->fieldByName(QStringLiteral("UF")).value();
  } else {
    escolheFornecedorPorCNPJ(cnpj, escolhido, nome, uf);
  }
  // A choice cancelled in the lookup ends here: the supplier fields stay empty, and the plate and
  // number masks keep their earlier setting.
  if (escolhido.isNull() || !escolhido.isValid())
    return;
  // The supplier goes into its own fields and also into the shared CLIENTE_FORNECEDOR ones, which
  // validaCliente fills in the same way for a customer. Both sets must be written together or the
  // record would show two different partners.
  campoNota("CODIGO_FORNECEDOR").setValue(escolhido);
  campoNota("CODIGO_CLIENTE_FORNECEDOR").setValue(escolhido);
  campoNota("RAZAO_SOCIAL_FORNECEDOR").setValue(nome);
  campoNota("NOME_CLIENTE_FORNECEDOR").setValue(nome);
  campoNota("UF_CLIENTE_FORNECEDOR").setValue(uf);
  campoNota("CGC_FORNECEDOR").setAsString(cnpj);
  // 5. The rural property, the plate's mask by the supplier's country and the number's by its kind
  // (a foreign partner's has none, any other takes the company's).
  auto t = abre(sql::kTipoEntidadeFornecedor, {{"CODIGO_FORNECEDOR", escolhido}});
  // A supplier without a row counts as having no rural property, and the two tests below likewise
  // treat it as being of another country and as not foreign.
  exibePropriedadeRural(!t->isEmpty() && !t->fieldByName(QStringLiteral("PROPRIEDADE_RURAL")).isNull());
  mascaraPlaca(!t->isEmpty() && t->fieldByName(QStringLiteral("CODIGO_PAIS")).asString().trimmed() == QLatin1String("55"));
  const bool estrangeiro = !t->isEmpty() && t->fieldByName(QStringLiteral("TIPO_ENTIDADE")).asString() == QLatin1String("E");
  QString mascara;
  // The mask stays empty for a foreign supplier, and also when the list form is absent or its
  // parameter query is closed or has no row. An empty mask is still assigned below, which removes
  // the one left by the previous supplier.
  if (!estrangeiro && lista() && lista()->Q_NotaEntradaParametro.isActive() && !lista()->Q_NotaEntradaParametro.isEmpty())
    mascara = lista()->Q_NotaEntradaParametro.fieldByName(QStringLiteral("MASCARA_NUMERO_DOCUMENTO")).asString();
  campoNota("NOTA_ENTRADA").setDisplayFormat(mascara);
  campoNota("NOTA_ENTRADA").setEditMask(mascara);
}

// The three results are reset first, so a missing lookup form or a cancelled choice returns an
// invalid code, which validaFornecedor takes as no supplier.
void TF_Nota_Entrada_Detalhe_Novo::escolheFornecedorPorCNPJ(const QString& cnpj, QVariant& codigo, QVariant& nome, QVariant& uf) {
  codigo = nome = uf = QVariant();
  TF_PesquisaGlobal5* p = F_PesquisaGlobal5;
  if (!p)
    return;
  const QVariant escolhido =
      p->Open(QString::fromUtf8(sql::kFornecedoresDoCnpj), {{QStringLiteral("CGC"), cnpj}}, 1, 2, 3, pgWordSearch);
  if (escolhido.isNull() || !escolhido.isValid())
    return;
  // The lookup returns only the code, so the name and state are read separately. If no row comes
  // back, the code is still returned, with the other two left invalid.
  auto q = abre(sql::kFornecedorEscolhido, {{"CODIGO_FORNECEDOR", escolhido}});
  codigo = escolhido;
  if (!q->isEmpty()) {
    nome = q->fieldByName(QStringLiteral("RAZAO_SOCIAL")).value();
    uf = q->fieldByName(QStringLiteral("UF")).value();
  }
}

void TF_Nota_Entrada_Detalhe_Novo::validaCliente() {
  // With this flag off the customer is not validated at all and the fields stay exactly as they
  // are.
  if (!V_Carrega_CPF_CNPJ)
    return;
  limpa(campoNota("CODIGO_FORNECEDOR"));
  limpa(campoNota("RAZAO_SOCIAL_FORNECEDOR"));
  limpaParceiro();
  const bool porCnpj = ctrl == DBEdtCNPJParceiro;
  auto q = porCnpj ? abre(sql::kClienteParceiro, {{"codigo_cliente", 0}, {"CGC_CLIENTE", campoNota("CGC_CLIENTE").asString()}})
                   : abre(sql::kClienteParceiro, {{"codigo_cliente", campoNota("CODIGO_CLIENTE").value()}, {"CGC_CLIENTE", QString()}});
  // Here the customer's own fields are cleared only when nothing is found, whereas
  // validaFornecedor clears its own before looking at the result.
  if (q->isEmpty()) {
    for (const char* c : {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "CGC_CLIENTE"})
      limpa(campoNota(c));
    limpaParceiro();
    return;
  }
  // Refused after the supplier and shared fields were cleared but before the customer's are
  // written, so the typed customer code is still in the record when the exit is aborted.
  if (EntidadeAtiva(q->fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat()) != 1) {
    MessageDlg(QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  // Code and CNPJ are both written from the row, so whichever of them was typed, the other is
  // filled in.
  campoNota("CODIGO_CLIENTE").setValue(q->fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
  campoNota("CODIGO_CLIENTE_FORNECEDOR").setValue(q->fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
  campoNota("RAZAO_SOCIAL_CLIENTE").setValue(q->fieldByName(QStringLiteral("RAZAO_SOCIAL")).value());
  campoNota("NOME_CLIENTE_FORNECEDOR").setValue(q->fieldByName(QStringLiteral("RAZAO_SOCIAL")).value());
  campoNota("UF_CLIENTE_FORNECEDOR").setValue(q->fieldByName(QStringLiteral("UF")).value());
  campoNota("CGC_CLIENTE").setAsString(q->fieldByName(QStringLiteral("CGC")).asString());
  verificaPropriedadeParceiro();
}

// ---------------------------------------------------------------- dates and values

bool TF_Nota_Entrada_Detalhe_Novo::temBoletimVinculado() const { return Q_BO.isActive() && !Q_BO.isEmpty(); }

namespace {

// A date of a return entry filled from its customer-return report: read-only while a report is
// tied and the category prints the invoice, editable otherwise.
void travaDataPorBoletim(TDBDateEdit* data, bool travada, const char* nome) {
  // Set in both directions, because the control keeps its state: without the false case a date
  // once locked would stay locked after its report is untied.
  data->setReadOnly(travada);
  if (travada)
    MessageDlg(QStringLiteral("Não é possível alterar a \"%1\", pois existe Boletim de Ocorrencia vinculado na Nota de Entrada ")
                   .arg(QString::fromUtf8(nome)),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
}

// Lets the totals be compared and remembered as numbers when the field was never filled.
double valorOuZero(const Field& f) { return f.isNull() ? 0 : f.asFloat(); }

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::DBDataEntradaEnter(TComponent*) {
  // With any other setting the edit's read-only state is not touched at all; the same holds for
  // the issue date below.
  if (FsolicitarBoletimOcorrencia == 1)
    travaDataPorBoletim(DBDataEntrada, temBoletimVinculado() && campoNota("IMPRIME_NOTA").asFloat() == 1, "Data de Entrada");
}

void TF_Nota_Entrada_Detalhe_Novo::DBDataEmissaoEnter(TComponent*) {
  if (FsolicitarBoletimOcorrencia == 1)
    travaDataPorBoletim(DBDataEmissao, temBoletimVinculado() && campoNota("IMPRIME_NOTA").asFloat() == 1, "Data de Emissão");
}

void TF_Nota_Entrada_Detalhe_Novo::DBDataEntradaExit(TComponent*) { rgRegraFinanceira->setVisible(NovaDevolucaoFinanceira()); }

void TF_Nota_Entrada_Detalhe_Novo::DBEdtTotalProdutosEnter(TComponent*) {
  // Taken on entry, before the value can change, to pair with new_total_produtos, which the exit
  // handler sets just before the item taxes are recalculated.
  old_total_produtos = valorOuZero(campoNota("TOTAL_PRODUTOS"));
  if (FsolicitarBoletimOcorrencia != 1)
    return;
  if (temBoletimVinculado()) {
    MessageDlg(QStringLiteral("Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado na Nota de Entrada "),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
  // With the setting on and no report tied, entering the field starts it again from 0. If it is
  // left at 0, the exit handler skips Valor_Total but still recalculates the item taxes.
  if (editando())
    campoNota("TOTAL_PRODUTOS").setAsFloat(0);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdtTotalProdutosExit(TComponent* Sender) {
  if (!editando())
    return;
  if (valorOuZero(campoNota("TOTAL_PRODUTOS")) > 0)
    Valor_Total(Sender);
  // Read after Valor_Total, so it takes whatever product total that call leaves in the record.
  new_total_produtos = valorOuZero(campoNota("TOTAL_PRODUTOS"));
  RecalculaImpostoItens();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdtDespesasEnter(TComponent*) {
  old_despesas_acessorias = valorOuZero(campoNota("DESPESAS_ACESSORIAS"));
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdtDespesasExit(TComponent* Sender) {
  if (!editando())
    return;
  // Read before the totals are redone. The recalculation of the item taxes comes last in all three
  // exit handlers, once both the new value and the invoice total are in place.
  new_despesas_acessorias = valorOuZero(campoNota("DESPESAS_ACESSORIAS"));
  if (valorOuZero(campoNota("TOTAL_PRODUTOS")) > 0)
    Valor_Total(Sender);
  RecalculaImpostoItens();
}

// The item editor's discount fields are enabled only while the invoice has no discount of its own.
void TF_Nota_Entrada_Detalhe_Novo::DBEdtDescontosExit(TComponent* Sender) {
  if (!editando())
    return;
  new_descontos = valorOuZero(campoNota("DESCONTOS"));
  // The item editor may not exist at this moment; then only the invoice's own totals are updated.
  if (TF_Nota_Entrada_Detalhe_Item_Novo* e = F_Nota_Entrada_Detalhe_Item_Novo)
    for (TDBEdit* d : {e->DBEdit12, e->DBEdit17}) {
      // A null discount was read as 0, so it leaves the item fields enabled and white. A discount
      // of 10 disables them and turns them grey.
      d->setEnabled(new_descontos <= 0);
      d->setStyleSheet(new_descontos <= 0 ? QStringLiteral("background-color: white") : QStringLiteral("background-color: #f0f0f0"));
    }
  if (valorOuZero(campoNota("TOTAL_PRODUTOS")) > 0)
    Valor_Total(Sender);
  RecalculaImpostoItens();
}

}  // namespace zorda::purchasing::inbound
