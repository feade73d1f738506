// The title editor's tab "Comentários": the collection follow-up comments of the title, newest first,
// added, changed (by their author only) and deleted (by the company's collection rules) through
// TF_Acompanhamento_Titulo_Receber. The grid shows the first 200 characters; the comment itself is
// read and written whole.
#include "finance/receivables/ConsultaReceber.h"
#include "finance/receivables/U_Acompanhamento_Titulo_Receber.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "framework/DataModule_Library.h"
#include "framework/EntradaBiblioteca.h"
#include "framework/U_ZORDA.h"
#include "platform/net/rtftext.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::finance::receivables {

using namespace zorda::framework;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

const char* const kSqlComentario = R"SQL(SELECT DATA_OCORRENCIA, DATA_PROX_OCORRENCIA, COMENTARIO, SUBSTR(COMENTARIO, 1, 200) COMENTARIO_GRADE,
       USUARIO, ID_COMENTARIO_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER, ID_OCORRENCIA_TITULO_RECEBER, SEQUENCIAL_CHEQUE_PRE
  FROM ZORDA_FIN.COMENTARIO_TITULO_RECEBER
 WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE
 ORDER BY DATA_OCORRENCIA DESC, ID_COMENTARIO_TITULO_RECEBER DESC)SQL";

}  // namespace

void TF_Titulo_Receber_Novo_Detalhe::criaAbaComentarios() {
  Q_Comentario.setConnection(DataModule_Library ? &DataModule_Library->Database1 : nullptr);
  Q_Comentario.sql().setText(QString::fromUtf8(kSqlComentario));
  Q_Comentario.setCachedUpdates(true);
  Upd_Comentario.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_FIN.COMENTARIO_TITULO_RECEBER (DATA_OCORRENCIA, DATA_PROX_OCORRENCIA, COMENTARIO, USUARIO,"
      " ID_COMENTARIO_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER, ID_OCORRENCIA_TITULO_RECEBER, SEQUENCIAL_CHEQUE_PRE)"
      " VALUES (:DATA_OCORRENCIA, :DATA_PROX_OCORRENCIA, :COMENTARIO, :USUARIO, :ID_COMENTARIO_TITULO_RECEBER,"
      " :SEQUENCIAL_TITULO_RECEBER, :ID_OCORRENCIA_TITULO_RECEBER, :SEQUENCIAL_CHEQUE_PRE)"));
  Upd_Comentario.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_FIN.COMENTARIO_TITULO_RECEBER SET DATA_OCORRENCIA = :DATA_OCORRENCIA, DATA_PROX_OCORRENCIA = :DATA_PROX_OCORRENCIA,"
      " COMENTARIO = :COMENTARIO, USUARIO = :USUARIO, ID_COMENTARIO_TITULO_RECEBER = :ID_COMENTARIO_TITULO_RECEBER,"
      " SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER, ID_OCORRENCIA_TITULO_RECEBER = :ID_OCORRENCIA_TITULO_RECEBER,"
      " SEQUENCIAL_CHEQUE_PRE = :SEQUENCIAL_CHEQUE_PRE WHERE ID_COMENTARIO_TITULO_RECEBER = :OLD_ID_COMENTARIO_TITULO_RECEBER"));
  Upd_Comentario.deleteSql().setText(QStringLiteral(
      "DELETE FROM ZORDA_FIN.COMENTARIO_TITULO_RECEBER WHERE ID_COMENTARIO_TITULO_RECEBER = :OLD_ID_COMENTARIO_TITULO_RECEBER"));
  Q_Comentario.setUpdateObject(&Upd_Comentario);
  Q_Comentario.onNewRecord = [this](zorda::data::DataSet& d) {
    d.fieldByName(QStringLiteral("ID_COMENTARIO_TITULO_RECEBER")).setValue(ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_COMENTARIO_TITULO_RECEBER")));
    d.fieldByName(QStringLiteral("DATA_OCORRENCIA")).setValue(relogioLocal());
    d.fieldByName(QStringLiteral("USUARIO")).setValue(RetornaUsuario());
    d.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setValue(campo("CHAVE").value());
  };

  tsComentario = new TTabSheet(this, PageControl1, QStringLiteral("tsComentario"), texto("Comentários"));
  auto* lay = new QVBoxLayout(tsComentario);
  grdComentario = new TDBGrid(this, tsComentario, QStringLiteral("grdComentario"));
  grdComentario->setDataSource(&DS_Comentario);
  grdComentario->setColumns({readOnlyColumn("DATA_OCORRENCIA", "Data", 110), readOnlyColumn("COMENTARIO_GRADE", "Comentário", 400),
                             readOnlyColumn("DATA_PROX_OCORRENCIA", "Próx. Acompanhamento", 110), readOnlyColumn("USUARIO", "Usuário", 100)});
  grdComentario->ReadOnly = true;
  // A comment another program stored as rich text shows the first characters of its text.
  grdComentario->OnGetCellText = [](TComponent*, const TGridCell& cell, QString& text) {
    if (!cell.Field || cell.Field->fieldName() != u"COMENTARIO_GRADE")
      return;
    const QString comentario = cell.Value(QStringLiteral("COMENTARIO")).toString();
    if (zorda::net::isRtf(comentario))
      text = zorda::net::rtfToPlainText(comentario).left(200);
  };
  grdComentario->setToolTip(texto("Duplo clique para visualizar o comentário"));
  grdComentario->OnDblClick = [this](TComponent*) {
    if (Q_Comentario.isActive() && !Q_Comentario.isEmpty())
      b_Mod_Comentario->Click();
  };
  lay->addWidget(grdComentario);
  auto* botoes = new QHBoxLayout;
  auto botao = [&](const char* nome, const char* legenda, const char* dica, void (TF_Titulo_Receber_Novo_Detalhe::*handler)(TComponent*)) {
    auto* b = new TSpeedButton(this, tsComentario, QString::fromUtf8(nome), texto(legenda));
    if (dica)
      b->setHint(texto(dica));
    b->OnClick = bindHandler<TF_Titulo_Receber_Novo_Detalhe>(this, handler);
    botoes->addWidget(b);
    return b;
  };
  b_Adi_Comentario = botao("b_Adi_Comentario", "Adiciona", nullptr, &TF_Titulo_Receber_Novo_Detalhe::b_Adi_ComentarioClick);
  b_Mod_Comentario = botao("b_Mod_Comentario", "Modifica", "O comentário só poderá ser alterado pelo mesmo usuário que criou.",
                           &TF_Titulo_Receber_Novo_Detalhe::b_Mod_ComentarioClick);
  b_Exc_Comentario = botao("b_Exc_Comentario", "Exclui", "A exclusão só será possível caso os paramêtros de venda estejam configurados.",
                           &TF_Titulo_Receber_Novo_Detalhe::b_Exc_ComentarioClick);
  botoes->addStretch();
  lay->addLayout(botoes);
  acompanhamento = zorda::ui::create<TF_Acompanhamento_Titulo_Receber>(this, &DS_Comentario);
}

void TF_Titulo_Receber_Novo_Detalhe::abreComentarios() {
  Q_Comentario.close();
  Q_Comentario.paramByName(QStringLiteral("CHAVE")).setValue(campo("CHAVE").value());
  Q_Comentario.open();
}

void TF_Titulo_Receber_Novo_Detalhe::b_Adi_ComentarioClick(TComponent*) {
  if (!Q_Comentario.isActive())
    abreComentarios();
  F_Acompanhamento_Titulo_Receber = acompanhamento;
  zorda::data::Query* q = &Q_Comentario;
  acompanhamento->NovoRegistro(q);
}

void TF_Titulo_Receber_Novo_Detalhe::b_Mod_ComentarioClick(TComponent*) {
  if (!Q_Comentario.isActive() || Q_Comentario.isEmpty())
    return;
  if (Q_Comentario.fieldByName(QStringLiteral("USUARIO")).asString() != RetornaUsuario()) {
    MessageBox(texto("Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!"), texto("Mensagem do Sistema"),
               MB_OK | MB_ICONINFORMATION);
    return;
  }
  F_Acompanhamento_Titulo_Receber = acompanhamento;
  zorda::data::Query* q = &Q_Comentario;
  acompanhamento->AlteraRegistro(q);
}

void TF_Titulo_Receber_Novo_Detalhe::b_Exc_ComentarioClick(TComponent*) {
  if (!Q_Comentario.isActive() || Q_Comentario.isEmpty())
    return;
  const QString usuario = RetornaUsuario();
  auto p = consulta(QStringLiteral("SELECT P.BO_PERMITE_USUARIO_EXCLUIR, P.BO_PERMITE_OUTROS_EXCLUIR,"
                                   " CASE WHEN EXISTS (SELECT 1 FROM ZORDA_VEN.PARAMETROS_USUARIO_COBRANCA U"
                                   " WHERE U.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND U.USUARIO = :USUARIO) THEN 1 ELSE 0 END"
                                   " FROM ZORDA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :EMPRESA"),
                    {{"USUARIO", usuario}, {"EMPRESA", campo("CODIGO_EMPRESA").value()}});
  const bool proprio = Q_Comentario.fieldByName(QStringLiteral("USUARIO")).asString() == usuario;
  const bool permitido = !p->isEmpty() && ((p->field(0).asString() == u"1" && proprio) ||
                                           (p->field(1).asString() == u"1" && p->field(2).asInteger() == 1));
  if (!permitido) {
    MessageBox(texto("Não foi possível excluir o comentário. Por favor, verifique os parametros de \"Crédito e Cobrança\" nos Parâmetros de "
                     "Vendas!"),
               texto("Mensagem do Sistema"), MB_OK | MB_ICONINFORMATION);
    return;
  }
  F_Acompanhamento_Titulo_Receber = acompanhamento;
  zorda::data::Query* q = &Q_Comentario;
  acompanhamento->ExcluiRegistro(q, true);
}

}  // namespace zorda::finance::receivables
