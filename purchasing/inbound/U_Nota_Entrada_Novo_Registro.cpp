// The inbound invoice record: the defaults of a new invoice, the save rules every post of
// Q_Nota_Entrada passes (in the system's order: each rule either lets the post through or shows its
// message and aborts it silently), the follow-up after a post, and BuscaNFOrigem. The rules read the
// header editor's state through its global instance and the list's own fields.
#include "framework/U_ZORDA.h"
#include "framework/globallib/Documentos.h"
#include "platform/ui/stylesheet.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/NotaEntradaGlobais.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Novo_sql.h"

#include <QSet>

namespace zorda::purchasing::inbound {

using namespace zorda::framework;
using consulta::abre;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Field;

namespace {

// Shows the message and leaves through Abort, so it does not return and the code after a call runs
// only when the rule has passed. The type changes just the look of the dialog.
[[noreturn]] void recusa(const QString& mensagem, TMsgDlgType tipo = TMsgDlgType::mtError) {
  MessageDlg(mensagem, tipo, TMsgDlgBtn::mbOK);
  Abort();
}

// Same contract as recusa, with a titled warning box in place of the dialog.
[[noreturn]] void advertencia(const QString& mensagem) {
  MessageBox(mensagem, QStringLiteral(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
  Abort();
}

// Null and blanks-only text both count as empty, but "0" does not: for "0" this gives false while
// vazioOuZero gives true. Code fields where zero means "none" need the second one.
bool vazio(const Field& f) { return f.isNull() || f.asString().trimmed().isEmpty(); }
bool vazioOuZero(const Field& f) { return vazio(f) || f.asFloat() == 0; }
// The ASCII digits of a document number, without compiling a pattern on every save.
QString digitos(const QString& s) {
  QString d;
  d.reserve(s.size());
  for (const QChar c : s)
    if (c >= u'0' && c <= u'9')
      d += c;
  return d;
}

// Accepts null and ignores a control that is hidden or disabled, so a caller that switches pages
// has to do that first.
void foca(QWidget* w) {
  if (w && w->isVisible() && w->isEnabled())
    w->setFocus();
}


// Reads the first column of the first row. A query without rows gives 0, so callers cannot tell
// "no row" from "a count of zero".
double contagem(const char* texto, std::initializer_list<std::pair<const char*, QVariant>> valores) {
  auto q = abre(texto, valores);
  return q->isEmpty() ? 0 : q->field(0).asFloat();
}

// Turns a null field into an empty QVariant, so the query parameter is bound as null. A blank but
// non-null text is passed on as it is.
QVariant valorOuNulo(const Field& f) { return f.isNull() ? QVariant() : f.value(); }

}  // namespace

bool TF_Nota_Entrada_Novo::novo(const DataSet& ds) const { return ds.state() == DataSetState::Insert; }

// Fills the new record before the user sees it. The sequential number is drawn here and not at
// post time, so the save rules can already exclude the record itself from their searches by that
// number.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterInsert(DataSet& ds) {
  const auto campo = [&ds](const char* nome) -> Field& { return ds.fieldByName(QLatin1String(nome)); };
  campo("TIPO_FRETE").setAsString(QStringLiteral("C"));
  for (const char* c : {"TOTAL_PRODUTOS", "VALOR_SERVICO", "VALOR_TOTAL"})
    campo(c).setAsFloat(0);
  campo("SEQUENCIAL_NOTA_ENTRADA").setAsFloat(ProximoSequencial(QStringLiteral("ZORDA_MAT.SQ_NOTA_ENTRADA")));
  // A selection of 0 means the list is not tied to one company, and the company given by
  // RetornaEmpresa is used.
  const double empresa = codigoEmpresaSelecionada() != 0 ? codigoEmpresaSelecionada() : RetornaEmpresa().toDouble();
  campo("CODIGO_EMPRESA").setAsFloat(empresa);
  {
    // The left join keeps a company that has no country; CODIGO_PAIS is then null. If the company
    // itself is not found, the three fields stay unset.
    auto q = novaQuery(QStringLiteral("SELECT E.RAZAO_SOCIAL, E.UF, P.CODIGO_PAIS FROM ZORDA_FIS.EMPRESA E"
                                      " LEFT JOIN ZORDA_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS WHERE E.CODIGO_EMPRESA = :E"));
    q->paramByName(QStringLiteral("E")).setAsFloat(empresa);
    q->open();
    if (!q->isEmpty()) {
      campo("RAZAO_SOCIAL_EMPRESA").setValue(q->field(0).value());
      campo("UF_EMPRESA").setValue(q->field(1).value());
      campo("CODIGO_PAIS").setValue(q->field(2).value());
    }
  }
  // Has to follow the company lookup, which is what fills CODIGO_PAIS. For other countries the
  // series is left for the user.
  if (campo("CODIGO_PAIS").asString().trimmed() == QLatin1String("598"))
    campo("SERIE").setAsString(QStringLiteral("A"));
  campo("CONFERIDA").setAsString(QStringLiteral("N"));
  // An empty QTime next to a valid date becomes midnight in Qt, so the entry date starts without a
  // time of day.
  campo("DATA_ENTRADA").setValue(QDateTime(RetornaDataServidor().date(), QTime()));
  campo("SENHA").setAsFloat(ProximoSequencial(QStringLiteral("Zorda_Mat.SQ_Senha_Nota")));
  for (const char* c : {"SUBSTITUICAO_ICMS", "FRETE", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_IPI", "VALOR_SERVICO"})
    campo(c).setAsFloat(0);
  // Code and description are set as a pair because different code reads each: the save rules test
  // SITUACAO for "F" and "C", while the step after the post tests DESCRICAO_SITUACAO for
  // "FECHADA".
  campo("SITUACAO").setAsString(QStringLiteral("A"));
  campo("DESCRICAO_SITUACAO").setAsString(QStringLiteral("ABERTA"));
  // Starting value only; for a new return invoice the save rules set it again from the category.
  campo("ORIGEM").setAsString(QStringLiteral("M"));
  campo("TRANSFERENCIA").setAsFloat(0);
  campo("CODIGO_INDICE").setAsFloat(1);
  campo("IMPORTADA").setAsFloat(0);
  campo("TIPO_DOCUMENTOS_RELACIONADOS").setAsString(QStringLiteral("NE"));
  campo("RATEIO_MANUAL").setAsString(QStringLiteral("0"));
  for (const char* c : {"VOUCHER", "VOUCHER_UTILIZADO", "VALOR_RESSARCIMENTO"})
    campo(c).setAsFloat(0);
  // The editor may not exist when the list inserts a record, hence the test on the global
  // instance.
  if (TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo)
    d->HabilitaFornecedorOuCliente(0);
}

// Runs rules 1 to 4 and hands over to regrasGravacao for the rest. A rule stops the post by
// throwing out of this handler, so returning normally is what lets the record be saved. The editor
// pointer may be null, and the rules that depend on its state are then skipped.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforePost(DataSet& ds) {
  const auto campo = [&ds](const char* nome) -> Field& { return ds.fieldByName(QLatin1String(nome)); };
  TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;

  // 1. Imported through the accounting API.
  if (!campo("IMPORTACAO_NORVALIS_API").isNull())
    recusa(QStringLiteral("Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o"
                          " cadastro de Manutenção Nota Entrada! "));
  // 2. The key's situation at the tax authority, as the editor's key check left it.
  if (d) {
    // This text is state kept on the editor from its last key check, not a new query. It blocks
    // the save only while the record still has a key, so clearing the key lets the invoice
    // through.
    const QString situacao = d->ErroChaveAcessoSefaz.trimmed();
    const QString chave = campo("CHAVE_ACESSO_NFE").asString().trimmed();
    if ((situacao == QLatin1String("CANCELADA") || situacao == QStringLiteral("NÃO LOCALIZADA")) && !chave.isEmpty())
      recusa(QStringLiteral("Não é permitido gravar essa Nota com a Chave de acesso ") + chave +
             QStringLiteral(" pois ela se encontra com a situação ") + situacao + QStringLiteral(", na SEFAZ! Por favor,verifique! "));
  }
  // 3. Series of the company's own rural-producer NF-e.
  if (d && d->vNFE_Produtor_Rural == 1 && !vazio(campo("SERIE"))) {
    bool ok = false;
    const QString serie = campo("SERIE").asString().trimmed();
    // The whole text has to be a number: "0925" is read as 925 and accepted, while "920A" fails.
    // The failure is raised as an Error with its own text, unlike the silent abort of the other
    // rules.
    const int numero = serie.toInt(&ok);
    if (!ok)
      throw Error(QStringLiteral("'") + serie + QStringLiteral("' is not a valid integer value"));
    // Both ends are valid, so 920 and 969 pass while 919 and 970 are refused.
    if (numero < 920 || numero > 969)
      recusa(QStringLiteral("Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique"
                            " configuração nos Parametros Comerciais, aba Faturamento!"));
  }
  // 4. The partner.
  const bool devolucaoParceiro = d ? d->lblParceiro->text() == QLatin1String("Cliente") : campo("DEVOLUCAO").asFloat() == 1;
  // The editor's label decides which partner is required, and without an editor the DEVOLUCAO
  // field does. During an XML import a missing partner is let through.
  if (!ImportandoXML() && vazio(campo(devolucaoParceiro ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR")))
    recusa(QStringLiteral("Informe o ") + (devolucaoParceiro ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor")) +
           QStringLiteral(" para prosseguir com o cadastro da Nota de Entrada"));
  regrasGravacao(ds);
}

// Applies rules 5 to 26 in a fixed order. Several of them also write to the record (origin,
// situation, number, key, dates) and later rules read those values, so moving a rule can change
// the result. A refusal does not undo what earlier rules have already assigned.
void TF_Nota_Entrada_Novo::regrasGravacao(DataSet& ds) {
  const auto campo = [&ds](const char* nome) -> Field& { return ds.fieldByName(QLatin1String(nome)); };
  TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;
  // True implies that d is not null, which is why the branches under it use d without another
  // test. An editor that exists but is hidden still feeds the rules; it just gets no focus.
  const bool editorMostra = d && d->isVisible();
  // The closed state is read from the button's caption, accelerator mark included. Changing that
  // caption would switch the model rule and the last rule back on for closed invoices.
  const bool fechadaNoEditor = d && d->b_conferir_nota->Caption() == QLatin1String("&Reabrir Nota");
  const bool inserindo = novo(ds);
  // The situation before this edit, which tells closing now from being closed already: going from
  // "A" to "F" leaves "A" here, while saving a closed invoice again leaves "F". A new record has
  // no earlier value and gets an empty text.
  const QString situacaoAnterior = inserindo ? QString() : campo("SITUACAO").oldValue().toString();

  // 5. A near-duplicate that differs only in the letter case of the species.
  {
    // A blank supplier is bound as null and a blank invoice number as 0, so the search receives a
    // defined value even from a half-filled record.
    const bool semFornecedor = vazio(campo("CODIGO_FORNECEDOR"));
    const double n = contagem(sql::kDuplicada,
                              {{"SEQUENCIAL_NOTA_ENTRADA", campo("SEQUENCIAL_NOTA_ENTRADA").value()},
                               {"CODIGO_EMPRESA", campo("CODIGO_EMPRESA").value()},
                               {"CODIGO_FORNECEDOR", semFornecedor ? QVariant() : campo("CODIGO_FORNECEDOR").value()},
                               {"CODIGO_CLIENTE", valorOuNulo(campo("CODIGO_CLIENTE"))},
                               {"NOTA_ENTRADA", vazio(campo("NOTA_ENTRADA")) ? QVariant(0) : campo("NOTA_ENTRADA").value()},
                               {"SERIE", valorOuNulo(campo("SERIE"))},
                               {"ESPECIE", valorOuNulo(campo("ESPECIE"))},
                               {"ORIGEM", valorOuNulo(campo("ORIGEM"))},
                               {"ID_PROPRIEDADE_RURAL", valorOuNulo(campo("ID_PROPRIEDADE_RURAL"))}});
    // Only an explicit Yes goes on; No, or closing the question, aborts the save.
    if (n > 0 && MessageDlg(QStringLiteral("Já existe uma Nota Fiscal lançada com os dados informados, divergindo apenas"
                                           " caracteres em maiúsculo ou minúsculo no campo \"Espécie\".\rDeseja realmente"
                                           " gravar essa Nota Fiscal?"),
                            TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
      Abort();
  }
  // 6. Active entities of partner, carrier and requester. One without an entity counts as inactive.
  {
    // One row per role: the field with its code, the field with its name, the table and key column
    // to search, and the refusal text. Another role needs only another row, provided its table has
    // ID_ENTIDADE.
    const struct {
      const char* codigo;
      const char* nome;
      const char* tabela;
      const char* chave;
      const char* mensagem;
    } papeis[] = {
        {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "ZORDA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR",
         "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "ZORDA_FIN.CLIENTE", "CODIGO_CLIENTE",
         "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL", "ZORDA_VEN.TRANSPORTADORA", "SEQUENCIAL_TRANSPORTADORA",
         "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_FUNCIONARIO", "NOME", "ZORDA_RH.FUNCIONARIO", "CODIGO_FUNCIONARIO",
         "Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    };
    for (const auto& p : papeis) {
      // A role that is not filled in is not checked: a code that is blank or zero, or an empty
      // name, skips it.
      if (vazioOuZero(campo(p.codigo)) || vazio(campo(p.nome)))
        continue;
      // Two steps: the code leads to the entity's id, and the id to its active state. The null
      // test comes first, so EntidadeAtiva is not called without an id.
      const QVariant entidade = RetornaValor(QLatin1String(p.tabela), QStringLiteral("ID_ENTIDADE"), QLatin1String(p.chave),
                                             QString(), campo(p.codigo).asString());
      if (entidade.isNull() || EntidadeAtiva(entidade.toDouble()) == 0)
        recusa(QString::fromUtf8(p.mensagem));
    }
  }
  // 7. The document model.
  if (!fechadaNoEditor && vazio(campo("CODIGO_MODELO_DOCUMENTO"))) {
    MessageDlg(QStringLiteral("É necessário informar o Modelo do Documento na Aba Dados! "), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    if (d) {
      // The page is switched before the focus is set because foca ignores a control on a hidden
      // page.
      d->PageControl1->setActivePage(d->TS_Itens);
      if (editorMostra)
        foca(d->DBEdtModelo);
    }
    Abort();
  }
  // 8. The category.
  auto categoria = abre(sql::kCategoria, {{"SEQUENCIAL_CATEGORIA_ENTRADA", valorOuNulo(campo("SEQUENCIAL_CATEGORIA_ENTRADA"))}});
  // False when the category field is empty or matches nothing; cat then answers 0, so the rules
  // that test a flag for 1 do not apply.
  const bool temCategoria = !categoria->isEmpty();
  const auto cat = [&categoria, temCategoria](const char* nome) -> double {
    return temCategoria ? categoria->fieldByName(QLatin1String(nome)).asFloat() : 0;
  };
  const bool devolucao = cat("DEVOLUCAO") == 1;
  if (temCategoria) {
    // For a return the partner is a customer, so the supplier is looked up only in the other case.
    if (!devolucao) {
      auto f = abre(sql::kFornecedorAtivo, {{"CODIGO_FORNECEDOR", valorOuNulo(campo("CODIGO_FORNECEDOR"))}});
      if (f->isEmpty()) {
        MessageDlg(QStringLiteral("Fornecedor inexistente ou inativo!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
        if (editorMostra)
          foca(d->DBEdtCodigoParceiro);
        Abort();
      }
      // A supplier without a calculation form leaves the value already in the record.
      if (!vazio(f->field(0)))
        campo("FORMA_CALCULO_DIFAL").setValue(f->field(0).value());
    }
    // An inactive category stops only new invoices at this point; one already stored with it
    // passes this test.
    if (cat("ATIVA") == 0 && inserindo)
      recusa(QStringLiteral("Categoria informada não está ativa!"));
  }
  // 9. The issuer's document and the company's, for the key check.
  QString documentoEmitente;
  // For a rural property the first of three document columns that contains a digit wins. With an
  // empty first column and "123.456" in the second, the result is "123456" and the third is not
  // read.
  if (!vazio(campo("ID_PROPRIEDADE_RURAL"))) {
    auto p = abre(sql::kDocumentoPropriedade, {{"ID_PROPRIEDADE_RURAL", campo("ID_PROPRIEDADE_RURAL").value()}});
    if (!p->isEmpty()) {
      for (int i = 0; i < 3 && documentoEmitente.isEmpty(); ++i)
        documentoEmitente = digitos(p->field(i).asString());
    }
  } else {
    // The supplier's document has priority; the customer's is used only when there is no supplier
    // code.
    documentoEmitente = !vazio(campo("CODIGO_FORNECEDOR")) ? campo("CGC_FORNECEDOR").asString() : campo("CGC_CLIENTE").asString();
  }
  const double empresaLista = codigoEmpresaSelecionada();
  // Uses the company selected in the list, not the one in the record; with 0 selected there is no
  // lookup and the text stays empty. The 'f', 0 format matters for large codes: the default format
  // would turn 1234567 into "1.23457e+06" and the search would miss.
  const QString documentoEmpresa =
      empresaLista == 0 ? QString()
                        : digitos(RetornaValor(QStringLiteral("ZORDA_FIS.EMPRESA"), QStringLiteral("CGC"),
                                               QStringLiteral("CODIGO_EMPRESA"), QString(), QString::number(empresaLista, 'f', 0))
                                      .toString());
  // 10. Electronic models need the access key, and it must agree with the typed data.
  const bool eletronico =
      d && d->DBEdtChaveAcesso->isEnabled() && !vazio(campo("ID_MODELO_DOCUMENTO_EFD")) &&
      RetornaValor(QStringLiteral("ZORDA_FIS.MODELO_DOCUMENTO_EFD"), QStringLiteral("ELETRONICO"),
                   QStringLiteral("ID_MODELO_DOCUMENTO_EFD"), QString(), campo("ID_MODELO_DOCUMENTO_EFD").asString())
              .toDouble() == 1;
  if (eletronico) {
    // From here on d is not null, because eletronico already requires the editor and an enabled
    // key box.
    const QString chave = campo("CHAVE_ACESSO_NFE").asString().trimmed();
    if (chave.isEmpty()) {
      MessageDlg(QStringLiteral("Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!"),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      foca(d->DBEdtChaveAcesso);
      Abort();
    }
    bool serieNumerica = false;
    // ValidaChaveAcesso takes the series as a number, so it is converted and tested first: "1"
    // passes, while "A" and "1A" are refused.
    const int serie = campo("SERIE").asString().trimmed().toInt(&serieNumerica);
    if (!serieNumerica) {
      MessageDlg(QStringLiteral("Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!"),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      foca(d->DBEdtSerie);
      Abort();
    }
    const QString uf = campo("UF_CLIENTE_FORNECEDOR").asString();
    // The partner's state supplies the authority code that the key is compared with. A state that
    // is not registered and one with an empty or zero code get separate messages, since the user
    // corrects them in different ways.
    auto estado = abre(sql::kEstado, {{"UF", uf}});
    if (estado->isEmpty())
      recusa(QStringLiteral("Estado (") + uf + QStringLiteral(") Informado no Cadastro do fornecedor, Não Informado no Cadastro"
                                                              " de Estado, Por Favor Verifique o Cadastro!"),
             TMsgDlgType::mtWarning);
    if (vazioOuZero(estado->field(0)))
      recusa(QStringLiteral("É Necessário informar o Código do Orgão Sefaz para o Estado ") + uf +
                 QStringLiteral(", Esse Código deve ser informado no Cadastro de estado!"),
             TMsgDlgType::mtWarning);
    const QString divergencia = ValidaChaveAcesso(
        chave, int(estado->field(0).asFloat()), documentoEmitente, campo("DATA_EMISSAO").asDateTime().date(),
        campo("CODIGO_MODELO_DOCUMENTO").asString().toInt(), serie, int(campo("NOTA_ENTRADA").asFloat()), documentoEmpresa);
    // An empty text means that the key agrees with the data. A mismatch is always shown, but it
    // stops the save only when the editor is visible; otherwise the post goes on after the
    // message.
    if (!divergencia.isEmpty()) {
      MessageDlg(divergencia, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      if (editorMostra) {
        foca(d->DBEdtChaveAcesso);
        Abort();
      }
    }
  } else if (!campo("CHAVE_ACESSO_NFE").isNull()) {
    // A save that does not count as electronic keeps no access key.
    campo("CHAVE_ACESSO_NFE").clear();
  }
  // 11. An invoice cannot complement itself.
  if (!vazio(campo("NOTA_COMPLEMENTO")) && campo("NOTA_COMPLEMENTO").asFloat() == campo("NOTA_ENTRADA").asFloat() &&
      campo("SERIE").asString() == campo("SERIE_COMPLEMENTO").asString())
    advertencia(QStringLiteral("O N° da NF(") + campo("NOTA_ENTRADA").asString() + QStringLiteral("/") + campo("SERIE").asString() +
                QStringLiteral(")") + QStringLiteral(" não pode ser igual ao N° da NF Complementar(") +
                campo("NOTA_COMPLEMENTO").asString() + QStringLiteral("/") + campo("SERIE_COMPLEMENTO").asString() +
                QStringLiteral(")"));
  // 12. Purchase orders issued after the invoice.
  if (cat("VALIDAR_EMISSAO_ORDEM_COMPRA") == 1 &&
      contagem(sql::kOrdemCompraPosterior, {{"SEQUENCIAL_NOTA_ENTRADA", campo("SEQUENCIAL_NOTA_ENTRADA").value()},
                                            {"DATA_EMISSAO", valorOuNulo(campo("DATA_EMISSAO"))}}) > 0)
    recusa(QStringLiteral("ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !"));
  // 13. Origin of a new return invoice.
  if (inserindo && devolucao)
    campo("ORIGEM").setAsString(cat("IMPRIME_NOTA_DEVOLUCAO") == 1 ? QStringLiteral("D") : QStringLiteral("M"));
  // 14. Reception rules of the inbound flow "EN".
  const bool pedeRecepcao = cat("SOLICITA_NUMERO_RECEPCAO") == 1;
  const bool pedeOrdensAnimais = cat("EXIGE_ORDEM_COMPRA_ANIMAIS") == 1;
  // Applies only to the "EN" flow and to invoices that are not returns, which is why the reference
  // below is filled with devolucao 0 and the supplier's code.
  if (vFluxoEntrada == QLatin1String("EN") && !devolucao) {
    TRetornoNFOrigem ref;
    ref.codigo_empresa = campo("CODIGO_EMPRESA").asFloat();
    ref.sequencial_nota_entrada = campo("SEQUENCIAL_NOTA_ENTRADA").asFloat();
    ref.Nota_Entrada = campo("NOTA_ENTRADA").asFloat();
    ref.Serie = campo("SERIE").asString();
    ref.Nota_Complemento = campo("NOTA_COMPLEMENTO").asFloat();
    ref.Serie_Complemento = campo("SERIE_COMPLEMENTO").asString();
    ref.devolucao = 0;
    ref.cod_cli_for = campo("CODIGO_FORNECEDOR").asFloat();
    // Goods may have been received under the original invoice, so for a complement the reception
    // is searched with the number, series and partner found at the end of the chain. For other
    // categories, or when no origin exists, the invoice's own data is used.
    if (cat("NOTA_COMPLEMENTO") == 1)
      ref = BuscaNFOrigem(ref);
    const bool existeRecepcao = contagem(sql::kRecepcao, {{"NOTA_ENTRADA", ref.Nota_Entrada},
                                                          {"SERIE", ref.Serie},
                                                          {"CODIGO_FORNECEDOR", ref.cod_cli_for}}) > 0;
    const QString atualiza = temCategoria ? categoria->fieldByName(QStringLiteral("ATUALIZA_ESTOQUE_ENTRADA")).asString() : QString();
    // Anything other than "S", including the empty text of a missing category, takes the second
    // branch, where an existing reception is itself the reason to refuse.
    if (atualiza == QLatin1String("S")) {
      if (existeRecepcao && pedeRecepcao && vazio(campo("ID_RECEPCAO_PRODUTO")))
        recusa(QStringLiteral("Não existe recepção para esta nota. É necessário recepcionar a mercadoria."));
    } else if (existeRecepcao) {
      recusa(QStringLiteral("A categoria usada é do tipo \"não atualiza estoque entrada\", porém existe recepção para esta"
                            " nota.\rNão é possível gravar a nota."));
    }
  }
  // 15. A category that asks for the reception.
  if (pedeRecepcao && vazio(campo("ID_RECEPCAO_PRODUTO")))
    recusa(QStringLiteral("A categoria usada esta marcada que Solicita Recepção , porém não existe recepção para esta"
                          " nota.\rInforme uma Recepção!"));
  // 16. Accounting account and cost object of the unified chart of accounts.
  if (d && d->plano_contas_unificado == 1) {
    auto conta = abre(sql::kContaObjetos, {{"CODIGO_EMPENHO", valorOuNulo(campo("CODIGO_EMPENHO"))}});
    // An account that is not found skips both cost object steps.
    if (!conta->isEmpty()) {
      // An account with no linked objects accepts any cost object. Once it has at least one, the
      // chosen object must be among them.
      if (conta->fieldByName(QStringLiteral("OBJETOS")).asFloat() > 0 &&
          contagem(sql::kObjetoDaConta, {{"CODIGO_OBJETO_CUSTO", valorOuNulo(campo("CODIGO_OBJETO_CUSTO"))},
                                         {"CODIGO_CONTA_CONTABIL", conta->field(0).value()}}) == 0)
        recusa(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "));
      // An account without a cost centre silently drops the object from the record. This comes
      // after the check above, so an object that is not allowed is refused and not just removed.
      if (conta->fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asFloat() == 0)
        campo("CODIGO_OBJETO_CUSTO").clear();
    }
    // Does not depend on the first lookup: whenever an account code is filled in, it must also be
    // found for the company of the record.
    if (!vazio(campo("CODIGO_EMPENHO")) &&
        contagem(sql::kContaFinanceira, {{"CODIGO_EMPENHO", campo("CODIGO_EMPENHO").value()},
                                         {"CODIGO_EMPRESA", campo("CODIGO_EMPRESA").value()}}) == 0)
      recusa(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É"
                            " necessário configurá-la no cadastro de Plano de Contas! "));
  }
  // 17. A return's complement being closed needs its origin invoice.
  if (cat("NOTA_COMPLEMENTO") == 1 && devolucao && campo("SITUACAO").asString() == QLatin1String("F") &&
      situacaoAnterior != QLatin1String("F") &&
      contagem(sql::kNotaOrigemComplemento, {{"NOTA_COMPLEMENTO", valorOuNulo(campo("NOTA_COMPLEMENTO"))},
                                             {"SERIE_COMPLEMENTO", valorOuNulo(campo("SERIE_COMPLEMENTO"))},
                                             {"CODIGO_CLIENTE", valorOuNulo(campo("CODIGO_CLIENTE"))}}) == 0)
    advertencia(QStringLiteral("A categoria Informada (") + categoria->fieldByName(QStringLiteral("NOME_CATEGORIA")).asString() +
                QStringLiteral(") é do tipo \"Nota de Complemento\" e necessita da NF de Origem. \rA NF informada (") +
                campo("NOTA_COMPLEMENTO").asString() + QStringLiteral("-") + campo("SERIE_COMPLEMENTO").asString() +
                QStringLiteral(") não existe."));
  // 18. Own return invoices in production are numbered one at a time.
  if (utiliza_nfe == 1 && tipo_ambiente == 1 && campo("ORIGEM").asString() == QLatin1String("D") && inserindo) {
    // Oracle holds these locks until the transaction ends, so another session cannot write to
    // either table while this one takes its number in rule 20. Keep the order of the two tables:
    // sessions that lock them in the same order wait for each other and do not deadlock.
    for (const char* t : {"ZORDA_MAT.NOTA_SAIDA", "ZORDA_MAT.NOTA_ENTRADA"}) {
      auto lock = novaQuery(QStringLiteral("LOCK TABLE %1 IN EXCLUSIVE MODE").arg(QLatin1String(t)));
      lock->execSql();
    }
  }
  // 19. A cancelled electronic document cancels the invoice.
  if (campo("SITUACAO").asString() != QLatin1String("C")) {
    // Skipped for an invoice that is already cancelled. Nothing is refused here: the situation is
    // changed to "C" and the save continues.
    auto nfe = abre(sql::kSituacaoNFe, {{"ID_NOTA_FISCAL", valorOuNulo(campo("ID_NOTA_FISCAL"))}});
    if (nfe->field(0).asString() == QLatin1String("C"))
      campo("SITUACAO").setAsString(QStringLiteral("C"));
  }
  // 20. Own number of a category that prints its own invoice.
  if (inserindo && cat("IMPRIME_NOTA_DEVOLUCAO") == 1) {
    // A return takes "DS". Otherwise "NEP" applies if the editor is set for the company's
    // rural-producer invoices, and "NE" in all remaining cases, including when there is no editor.
    const QString tipo = devolucao ? QStringLiteral("DS") : (d && d->vNFE_Produtor_Rural == 1 ? QStringLiteral("NEP") : QStringLiteral("NE"));
    auto q = abre("SELECT ZORDA_MAT.GERAR_NUMERO_NFE(:CODIGO_EMPRESA, :TIPO) FROM DUAL",
                      {{"CODIGO_EMPRESA", campo("CODIGO_EMPRESA").value()}, {"TIPO", tipo}});
    // Replaces any number typed by the user. The block runs only on insert, so later edits keep
    // the number, and it runs after the locks of rule 18, which guard this step for own returns.
    campo("NOTA_ENTRADA").setValue(q->field(0).value());
  }
  // 21. Cattle purchase orders.
  if (pedeOrdensAnimais && d && d->valida_ordem_compra_animais &&
      (!d->qryOrdCompAnimais.isActive() || d->qryOrdCompAnimais.isEmpty()))
    recusa(QStringLiteral("A Categoria informada exige que seja informada ao menos uma ordem de compra de animais!!"));
  // 22. A negative total.
  if (campo("VALOR_TOTAL").asFloat() < 0)
    recusa(QStringLiteral("O valor total não pode ser negativo! Por favor, verifique se já foi informado o valor total dos"
                          " Produtos ou dos Serviços ou se o valor do desconto não está deixando o total da nota com valor"
                          " Negativo!"),
           TMsgDlgType::mtWarning);
  // 23. Fiscal stamp of Paraguayan invoices.
  if (RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toDouble() == 5860 && !vazio(campo("NUMERO_TIMBRADO"))) {
    auto t = abre(sql::kTimbrado, {{"NUMERO_TIMBRADO", campo("NUMERO_TIMBRADO").value()},
                                       {"CODIGO_FORNECEDOR", valorOuNulo(campo("CODIGO_FORNECEDOR"))},
                                       {"CODIGO_CLIENTE", valorOuNulo(campo("CODIGO_CLIENTE"))}});
    if (t->isEmpty())
      recusa(QStringLiteral("Número Timbrado inválido ou não cadastrado! Por favor, verifique!"));
    // The lookup does more than validate: its id and validity date are copied to the invoice, so
    // both follow the stamp number on each save.
    campo("ID_CONTROLE_TIMBRADO").setValue(t->field(0).value());
    campo("DATA_VALIDADE").setValue(t->field(1).value());
  }
  // 24. The expense contract's instalment falls due after the entry.
  if (d && d->contrato_despesa == 1 && !vazio(campo("ID_CONTRATO")) && !campo("VENCIMENTO_PARCELA").isNull() &&
      campo("VENCIMENTO_PARCELA").asDateTime().date() < campo("DATA_ENTRADA").asDateTime().date())
    recusa(QStringLiteral("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do"
                          " título do contrato!"));
  // 25. An active category the user may use.
  if (contagem(sql::kCategoriaUsuario, {{"SEQUENCIAL_CATEGORIA_ENTRADA", valorOuNulo(campo("SEQUENCIAL_CATEGORIA_ENTRADA"))}}) == 0)
    recusa(QStringLiteral("Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!"));
  const bool recepcaoFisica = cat("POSSUI_RECEPCAO_FISICA") == 1;
  // 26. Physical reception dates and freight cities, unless the editor holds the invoice as closed.
  if (!fechadaNoEditor) {
    // An invoice with no matching physical reception passes without a message.
    if (recepcaoFisica) {
      auto r = abre(sql::kRecepcaoFisica, {{"NOTA_ENTRADA", valorOuNulo(campo("NOTA_ENTRADA"))},
                                               {"SERIE", valorOuNulo(campo("SERIE"))},
                                               {"CODIGO_EMPRESA", campo("CODIGO_EMPRESA").value()},
                                               {"CODIGO_FORNECEDOR", valorOuNulo(campo("CODIGO_FORNECEDOR"))}});
      if (!r->isEmpty()) {
        const QDateTime recepcao = r->field(1).asDateTime();
        // When entry and reception already agree, neither the issue date test nor the question
        // below is reached.
        if (campo("DATA_ENTRADA").asDateTime() != recepcao) {
          const QString id = r->field(0).asString(), data = recepcao.toString(QStringLiteral("dd/MM/yyyy"));
          // With the reception on 10/05, an issue date of 12/05 is refused outright, since moving
          // the entry date could not correct it. An issue date of 08/05 with entry on 11/05 leads
          // to the question instead, and Yes moves the entry to 10/05.
          if (!campo("DATA_EMISSAO").isNull() && campo("DATA_EMISSAO").asDateTime() > recepcao)
            recusa(QStringLiteral("Atenção! Existem problemas com a Data Emissão e Entrada da Nota. A Data Emissão da Nota está"
                                  " maior que a Data da Recepção Física das mercadorias! Recepção Física no. ") +
                       id + QStringLiteral(" feita na data: ") + data + QStringLiteral("! Verifique!"),
                   TMsgDlgType::mtWarning);
          if (MessageDlg(QStringLiteral("Atenção! A Data Entrada da Nota está diferente da Data da Recepção Física das"
                                        " mercadorias! Recepção Física no. ") +
                             id + QStringLiteral(" feita na data: ") + data +
                             QStringLiteral("! Deseja atualizar a Data Entrada da Nota? (S/N)"),
                         TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
            Abort();
          // Reached only after Yes; any other answer has already aborted the post.
          campo("DATA_ENTRADA").setValue(recepcao);
        }
      }
    }
    const QString modelo = campo("CODIGO_MODELO_DOCUMENTO").asString().trimmed();
    // The freight cities are required for a new invoice or one that was not closed before this
    // save, so a document that was already closed can be saved again without them.
    if ((modelo == QLatin1String("57") || modelo == QLatin1String("63") || modelo == QLatin1String("67")) &&
        (inserindo || situacaoAnterior != QLatin1String("F"))) {
      // The origin is tested first, so when both cities are missing the user is told about the
      // destination only on the next attempt.
      if (vazio(campo("ORIGEM_FRETE")))
        recusa(QStringLiteral("Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Origem."
                              " Por favor, verifique!"));
      if (vazio(campo("DESTINO_FRETE")))
        recusa(QStringLiteral("Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Destino."
                              " Por favor, verifique!"));
    }
  }
}

// Once a category or company is stored, its box and search button in the editor are disabled, so
// neither can be exchanged on a saved invoice from there. The last step deals with the linked
// occurrence record.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterPost(DataSet& ds) {
  TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;
  const QString menu = QStringLiteral("background-color: #f0f0f0");
  if (d && !vazio(ds.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")))) {
    d->DBEdtCategoria->setEnabled(false);
    zorda::ui::setStyleSheetIfChanged(d->DBEdtCategoria, menu);
    d->btnPesquisaCategoria->setEnabled(false);
  }
  if (d && !vazio(ds.fieldByName(QStringLiteral("CODIGO_EMPRESA")))) {
    d->DBEdtCodigoEmpresa->setEnabled(false);
    zorda::ui::setStyleSheetIfChanged(d->DBEdtCodigoEmpresa, menu);
    d->btnPesquisaEmpresa->setEnabled(false);
  }
  // All three conditions must hold: the invoice is closed, it is not one the company prints
  // itself, and it is linked to an occurrence record. Saving such an invoice again runs the
  // statement again.
  if (ds.fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).asString() == QLatin1String("FECHADA") &&
      ds.fieldByName(QStringLiteral("IMPRIME_NOTA")).asFloat() == 0 && !vazio(ds.fieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")))) {
    auto q = novaQuery(QString::fromUtf8(sql::kBoletimInativo));
    q->paramByName(QStringLiteral("ID")).setValue(ds.fieldValue(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")));
    q->execSql();
  }
}

// Follows each move to another record, so the key mark in the editor shows only for the invoice
// now selected, and only when IMPORTADA is 1.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterScroll(DataSet& ds) {
  if (TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo)
    d->imgChaveValida->setVisible(ds.fieldByName(QStringLiteral("IMPORTADA")).asFloat() == 1);
}

// Follows the complement links from invoice to invoice and returns the last one reached. If 30
// complements 20 and 20 complements 10, the first search finds 20, the second finds 10, and the
// third finds nothing, so 10 is returned. NF is a copy, so the caller's record changes only if it
// assigns the result; with no origin it comes back as it was.
TRetornoNFOrigem TF_Nota_Entrada_Novo::BuscaNFOrigem(TRetornoNFOrigem NF) {
  // A chain that loops back (A complements B, B complements A) stops at an invoice seen before.
  QSet<double> vistas{NF.sequencial_nota_entrada};
  for (;;) {
    // The same query object serves each step, so it is closed before the new parameters are set.
    // Values needed later are copied to NF before the next turn.
    Q_BuscaNFOrigem.close();
    Q_BuscaNFOrigem.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(NF.codigo_empresa);
    Q_BuscaNFOrigem.paramByName(QStringLiteral("NOTA_COMPLEMENTO")).setAsFloat(NF.Nota_Complemento);
    Q_BuscaNFOrigem.paramByName(QStringLiteral("SERIE_COMPLEMENTO")).setAsString(NF.Serie_Complemento);
    Q_BuscaNFOrigem.paramByName(QStringLiteral("DEVOLUCAO")).setAsFloat(NF.devolucao);
    Q_BuscaNFOrigem.paramByName(QStringLiteral("COD_CLI_FOR")).setAsFloat(NF.cod_cli_for);
    Q_BuscaNFOrigem.open();
    if (Q_BuscaNFOrigem.isEmpty())
      break;
    const auto f = [this](const char* n) -> Field& { return Q_BuscaNFOrigem.fieldByName(QLatin1String(n)); };
    const double seq = f("SEQUENCIAL_NOTA_ENTRADA").asFloat();
    // Leaves before anything is copied, so NF still describes the last invoice that was new to the
    // chain. Without this test a loop of links would never end.
    if (vistas.contains(seq))
      break;
    vistas.insert(seq);
    // All the search keys move together to the invoice just found, because its own complement
    // number and series drive the next search.
    NF.codigo_empresa = f("CODIGO_EMPRESA").asFloat();
    NF.sequencial_nota_entrada = seq;
    NF.Nota_Entrada = f("NOTA_ENTRADA").asFloat();
    NF.Serie = f("SERIE").asString();
    NF.Nota_Complemento = f("NOTA_COMPLEMENTO").asFloat();
    NF.Serie_Complemento = f("SERIE_COMPLEMENTO").asString();
    NF.devolucao = int(f("DEVOLUCAO").asFloat());
    // The partner code has to match the kind of invoice: the supplier when devolucao is 0, the
    // customer otherwise. Both values go into the next search as a pair.
    NF.cod_cli_for = NF.devolucao == 0 ? f("CODIGO_FORNECEDOR").asFloat() : f("CODIGO_CLIENTE").asFloat();
  }
  Q_BuscaNFOrigem.close();
  return NF;
}

}  // namespace zorda::purchasing::inbound
