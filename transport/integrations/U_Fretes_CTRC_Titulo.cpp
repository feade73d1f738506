#include "transport/integrations/U_Fretes_CTRC_Titulo.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"
#include "transport/integrations/U_Fretes_CTRC.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace zorda::transport::integrations {

using namespace zorda::framework;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The accounts of the company (or of the company it is a branch of) that take postings.
const char* const kContaDaEmpresa =
    " FROM ZORDA_GER.EMPENHO E JOIN ZORDA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = E.ID_CONTA_CONTABIL"
    " WHERE (C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL F"
    "   WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA)) AND ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0";

void trava(TEdit* e, TSpeedButton* b, bool travado) {
  e->setReadOnly(travado);
  e->setEnabled(!travado);
  b->setEnabled(!travado);
}

void foca(QWidget* w) {
  if (w && w->isVisible() && w->isEnabled())
    w->setFocus(Qt::OtherFocusReason);
}

QString texto(const zorda::data::Field& f) { return f.isNull() ? QString() : f.asString(); }

}  // namespace

TF_Fretes_CTRC_Titulo::TF_Fretes_CTRC_Titulo(TComponent* owner, TF_Fretes_CTRC& lista)
    : TFilter(owner, QStringLiteral("F_Fretes_CTRC_Titulo")), lista_(lista) {
  setCaption(u("Informações para o Título"));
  resize(620, 520);
  auto* corpo = new QVBoxLayout(ClientArea);
  const auto edit = [&](QWidget* pai, const char* nome) { return new TEdit(this, pai, QLatin1String(nome)); };
  const auto botao = [&](QWidget* pai, const char* nome) { return new TSpeedButton(this, pai, QLatin1String(nome), QStringLiteral("...")); };
  const auto rotulo = [&](QWidget* pai, const char* nome, const char* texto = "") {
    return new TLabel(this, pai, QLatin1String(nome), u(texto));
  };
  GroupPagar = new TGroupBox(this, ClientArea, QStringLiteral("GroupPagar"), u("Título a Pagar"));
  auto* gp = new QGridLayout(GroupPagar);
  Edit1 = edit(GroupPagar, "Edit1");
  SpeedButton17 = botao(GroupPagar, "SpeedButton17");
  lbObjetoPagar = rotulo(GroupPagar, "lbObjetoPagar");
  Memo1 = new TMemo(this, GroupPagar, QStringLiteral("Memo1"));
  lbVencimentoPagar = rotulo(GroupPagar, "lbVencimentoPagar", "Vencimento");
  Vencimento_Pagar = new TDateTimePicker(this, GroupPagar, QStringLiteral("Vencimento_Pagar"));
  Edit5 = edit(GroupPagar, "Edit5");
  SpeedButton4 = botao(GroupPagar, "SpeedButton4");
  lbContaPagar = rotulo(GroupPagar, "lbContaPagar");
  gp->addWidget(rotulo(GroupPagar, "", "Objeto de Custo"), 0, 0);
  gp->addWidget(Edit1, 0, 1);
  gp->addWidget(SpeedButton17, 0, 2);
  gp->addWidget(lbObjetoPagar, 0, 3);
  gp->addWidget(rotulo(GroupPagar, "", "Observação"), 1, 0);
  gp->addWidget(Memo1, 1, 1, 1, 3);
  gp->addWidget(lbVencimentoPagar, 2, 0);
  gp->addWidget(Vencimento_Pagar, 2, 1);
  gp->addWidget(rotulo(GroupPagar, "", "Conta Contábil"), 3, 0);
  gp->addWidget(Edit5, 3, 1);
  gp->addWidget(SpeedButton4, 3, 2);
  gp->addWidget(lbContaPagar, 3, 3);
  corpo->addWidget(GroupPagar);

  GroupReceber = new TGroupBox(this, ClientArea, QStringLiteral("GroupReceber"), u("Título a Receber"));
  auto* gr = new QGridLayout(GroupReceber);
  Edit2 = edit(GroupReceber, "Edit2");
  SpeedButton1 = botao(GroupReceber, "SpeedButton1");
  lbObjetoReceber = rotulo(GroupReceber, "lbObjetoReceber");
  Edit3 = edit(GroupReceber, "Edit3");
  SpeedButton2 = botao(GroupReceber, "SpeedButton2");
  lbEspecie = rotulo(GroupReceber, "lbEspecie");
  Vencimento_Receber = new TDateTimePicker(this, GroupReceber, QStringLiteral("Vencimento_Receber"));
  Memo2 = new TMemo(this, GroupReceber, QStringLiteral("Memo2"));
  lbTituloContaReceber = rotulo(GroupReceber, "lbTituloContaReceber", "Conta Contábil");
  Edit4 = edit(GroupReceber, "Edit4");
  SpeedButton3 = botao(GroupReceber, "SpeedButton3");
  lbContaReceber = rotulo(GroupReceber, "lbContaReceber");
  gr->addWidget(rotulo(GroupReceber, "", "Objeto de Custo"), 0, 0);
  gr->addWidget(Edit2, 0, 1);
  gr->addWidget(SpeedButton1, 0, 2);
  gr->addWidget(lbObjetoReceber, 0, 3);
  gr->addWidget(rotulo(GroupReceber, "", "Espécie Cobrança"), 1, 0);
  gr->addWidget(Edit3, 1, 1);
  gr->addWidget(SpeedButton2, 1, 2);
  gr->addWidget(lbEspecie, 1, 3);
  gr->addWidget(rotulo(GroupReceber, "", "Vencimento"), 2, 0);
  gr->addWidget(Vencimento_Receber, 2, 1);
  gr->addWidget(rotulo(GroupReceber, "", "Observação"), 3, 0);
  gr->addWidget(Memo2, 3, 1, 1, 3);
  gr->addWidget(lbTituloContaReceber, 4, 0);
  gr->addWidget(Edit4, 4, 1);
  gr->addWidget(SpeedButton3, 4, 2);
  gr->addWidget(lbContaReceber, 4, 3);
  corpo->addWidget(GroupReceber);

  Edit1->OnExit = bindHandler<TF_Fretes_CTRC_Titulo>(this, &TF_Fretes_CTRC_Titulo::Edit1Exit);
  Edit2->OnExit = bindHandler<TF_Fretes_CTRC_Titulo>(this, &TF_Fretes_CTRC_Titulo::Edit2Exit);
  Edit3->OnExit = bindHandler<TF_Fretes_CTRC_Titulo>(this, &TF_Fretes_CTRC_Titulo::Edit3Exit);
  Edit4->OnExit = bindHandler<TF_Fretes_CTRC_Titulo>(this, &TF_Fretes_CTRC_Titulo::Edit4Exit);
  Edit5->OnExit = bindHandler<TF_Fretes_CTRC_Titulo>(this, &TF_Fretes_CTRC_Titulo::Edit5Exit);
  SpeedButton17->OnClick = [this](TComponent*) { pesquisaObjeto(Edit1, Edit5, lbObjetoPagar); };
  SpeedButton1->OnClick = [this](TComponent*) { pesquisaObjeto(Edit2, Edit4, lbObjetoReceber); };
  SpeedButton2->OnClick = [this](TComponent*) {
    foca(Edit3);
    const QVariant r = F_PesquisaGlobal2->Open(
        u("SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_FIN.ESPECIE_COBRANCA ORDER BY 2"), 1, 2, 1,
        pgWordSearch);
    if (r.isNull() || !r.isValid())
      return;
    Edit3->setText(r.toString());
    Edit3Exit(Edit3);
  };
  SpeedButton3->OnClick = [this](TComponent*) { pesquisaConta(Edit4, lbContaReceber, u'R'); };
  SpeedButton4->OnClick = [this](TComponent*) { pesquisaConta(Edit5, lbContaPagar, u'P'); };
  for (auto [e, b] : {std::pair{Edit1, SpeedButton17}, {Edit2, SpeedButton1}, {Edit3, SpeedButton2}, {Edit4, SpeedButton3},
                      {Edit5, SpeedButton4}})
    e->OnKeyDown = [b = b](TComponent*, int& Key, Qt::KeyboardModifiers) {
      if (Key == VK_F3 && b->isEnabled())
        b->Click();
    };
  for (TDateTimePicker* d : {Vencimento_Pagar, Vencimento_Receber})
    d->OnExit = [d](TComponent*) {
      if (d->DateTime() < RetornaDataServidor()) {
        MessageDlg(u("Data Inválida para o Vencimento"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
        foca(d);
      }
    };
}

void TF_Fretes_CTRC_Titulo::FormShow(TComponent* Sender) {
  TFilter::FormShow(Sender);
  plano_contas_unificado = RetornaConfig(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt();
  lbTituloContaReceber->setCaption(plano_contas_unificado == 1 ? u("Conta Contábil") : QStringLiteral("Empenho"));
  const double empresa = lista_.empresaSelecionada();
  const double frete = lista_.Q_Fretes.fieldByName(QStringLiteral("ID_FRETE_CTRC")).asFloat();
  auto p = novaQuery(QStringLiteral("SELECT OBJETO_CUSTO_RECEBER_FRETE, ESPECIE_COBRANCA_FRETE, EMPENHO_FRETE, EMPENHO_RECEBER_DE_FRETE,"
                                    " EMPENHO_RECEBER_FE_FRETE FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E"));
  p->paramByName(QStringLiteral("E")).setAsFloat(empresa);
  p->open();
  Vencimento_Receber->setDateTime(lista_.vencimento_receber);
  Vencimento_Pagar->setDateTime(lista_.vencimento_pagar);
  if (!p->isEmpty()) {
    Edit2->setText(texto(p->field(0)));
    Edit3->setText(texto(p->field(1)));
    Edit5->setText(texto(p->field(2)));
    // The region of the bill: the sender and the addressee in one state or not.
    auto r = novaQuery(QStringLiteral("SELECT DECODE(ES.UF, ED.UF, 'DE', 'FE') FROM ZORDA_PEC.FRETE_CTRC F"
                                      " JOIN ZORDA_VEN.ENTIDADE R ON R.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE"
                                      " JOIN ZORDA_VEN.ENTIDADE D ON D.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO"
                                      " JOIN ZORDA_MAT.ESTADO ES ON ES.UF = R.UF JOIN ZORDA_MAT.ESTADO ED ON ED.UF = D.UF"
                                      " WHERE F.ID_FRETE_CTRC = :F"));
    r->paramByName(QStringLiteral("F")).setAsFloat(frete);
    r->open();
    if (!r->isEmpty())
      Edit4->setText(texto(p->field(r->field(0).asString() == QLatin1String("DE") ? 3 : 4)));
  }
  auto n = novaQuery(QStringLiteral("SELECT NVL(N.INCLUI_TITULO_PAGAR, 0), N.CODIGO_EMPENHO_PAGAR, N.CODIGO_EMPENHO_RECEBER,"
                                    " N.OBJETO_CUSTO_PAGAR, N.OBJETO_CUSTO_RECEBER FROM ZORDA_PEC.NATUREZA_CARGA N, ZORDA_PEC.FRETE_CTRC F"
                                    " WHERE N.ID_NATUREZA_CARGA = F.ID_NATUREZA_CARGA AND F.ID_FRETE_CTRC = :F"));
  n->paramByName(QStringLiteral("F")).setAsFloat(frete);
  n->open();
  incluiTituloPagar = n->isEmpty() ? 0 : n->field(0).asInteger();
  const auto fixa = [&](int coluna, TEdit* e, TSpeedButton* b) {
    const bool fixo = !n->isEmpty() && !n->field(coluna).isNull();
    if (fixo)
      e->setText(n->field(coluna).asString());
    trava(e, b, fixo);
    return fixo;
  };
  fixa(1, Edit5, SpeedButton4);
  fixa(2, Edit4, SpeedButton3);
  objetoPagarFixo_ = fixa(3, Edit1, SpeedButton17);
  objetoReceberFixo_ = fixa(4, Edit2, SpeedButton1);
  Edit1Exit(Edit1);
  Edit2Exit(Edit2);
  Edit3Exit(Edit3);
  Edit4Exit(Edit4);
  Edit5Exit(Edit5);
  const int config = lista_.gerarTituloConfig;
  if (config == 1 || lista_.coligada) {
    GroupPagar->setVisible(incluiTituloPagar == 1);
    const bool titulo = config == 1;
    GroupReceber->setVisible(titulo);
    Vencimento_Pagar->setVisible(titulo);
    lbVencimentoPagar->setVisible(titulo);
    GroupPagar->setTitle(titulo ? u("Título a Pagar") : QStringLiteral("Nota de Entrada"));
  }
  if (lista_.terceiros) {
    GroupPagar->setVisible(false);
    GroupReceber->setVisible(true);
  }
}

void TF_Fretes_CTRC_Titulo::objetoSaida(TEdit* edit, TLabel* rotulo) {
  const QString codigo = edit->Text().trimmed();
  if (codigo.isEmpty()) {
    rotulo->setCaption(QString());
    return;
  }
  const QVariant d = RetornaValor(QStringLiteral("ZORDA_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"),
                                  QStringLiteral("CODIGO_OBJETO_CUSTO"), QString(), codigo);
  if (d.isNull())
    edit->setText(QString());
  rotulo->setCaption(d.isNull() ? QString() : d.toString());
}

void TF_Fretes_CTRC_Titulo::Edit1Exit(TComponent*) { objetoSaida(Edit1, lbObjetoPagar); }
void TF_Fretes_CTRC_Titulo::Edit2Exit(TComponent*) { objetoSaida(Edit2, lbObjetoReceber); }

void TF_Fretes_CTRC_Titulo::Edit3Exit(TComponent*) {
  const QString codigo = Edit3->Text().trimmed();
  if (codigo.isEmpty()) {
    lbEspecie->setCaption(QString());
    return;
  }
  const QVariant d = RetornaValor(QStringLiteral("ZORDA_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"),
                                  QStringLiteral("ID_ESPECIE_COBRANCA"), QString(), codigo);
  if (d.isNull())
    Edit3->setText(QString());
  lbEspecie->setCaption(d.isNull() ? QString() : d.toString());
}

void TF_Fretes_CTRC_Titulo::Edit4Exit(TComponent*) { contaSaida(Edit4, lbContaReceber, u'R'); }
void TF_Fretes_CTRC_Titulo::Edit5Exit(TComponent*) { contaSaida(Edit5, lbContaPagar, u'P'); }

void TF_Fretes_CTRC_Titulo::contaSaida(TEdit* edit, TLabel* rotulo, QChar lado) {
  const QString codigo = edit->Text().trimmed();
  if (codigo.isEmpty()) {
    rotulo->setCaption(QString());
    return;
  }
  const QVariant d =
      RetornaValor(QStringLiteral("ZORDA_GER.EMPENHO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_EMPENHO"), QString(), codigo);
  if (d.isNull())
    edit->setText(QString());
  rotulo->setCaption(d.isNull() ? QString() : d.toString());
  const bool unificado = plano_contas_unificado != 0;
  if (unificado)
    verifica_conta_contabil(lado, codigo);
  auto q = novaQuery(unificado ? QStringLiteral("SELECT E.ATIVO, E.TIPO_EMPENHO_FINANCEIRO") + QLatin1String(kContaDaEmpresa) +
                                     QStringLiteral(" AND E.CODIGO_EMPENHO = :C")
                               : QStringLiteral("SELECT ATIVO, TIPO_EMPENHO_FINANCEIRO FROM ZORDA_GER.EMPENHO WHERE CODIGO_EMPENHO = :C"));
  if (unificado)
    q->paramByName(QStringLiteral("EMPRESA")).setAsFloat(lista_.empresaSelecionada());
  q->paramByName(QStringLiteral("C")).setAsString(codigo);
  q->open();
  if (q->isEmpty() || q->field(0).asInteger() == 0) {
    MessageDlg(unificado ? u("Conta Contábil Desativada!!") : u("Empenho Desativado!!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    foca(edit);
  }
  if (q->isEmpty() || q->field(1).asInteger() == 0) {
    MessageDlg(unificado ? u("Conta Contábil não ativada para Financeiro!!") : u("Empenho não ativado para Financeiro!!"),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    foca(edit);
  }
}

void TF_Fretes_CTRC_Titulo::verifica_conta_contabil(QChar lado, const QString& conta) {
  const bool pagar = lado == u'P';
  if (pagar ? objetoPagarFixo_ : objetoReceberFixo_)
    return;
  auto q = novaQuery(QStringLiteral("SELECT NVL(C.POSSUI_CENTRO_CUSTO, 0),"
                                    " (SELECT COUNT(*) FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"
                                    "   WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL),"
                                    " (SELECT MIN(X.CODIGO_OBJETO_CUSTO) FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"
                                    "   WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL)") +
                     QLatin1String(kContaDaEmpresa) + QStringLiteral(" AND E.CODIGO_EMPENHO = :C"));
  q->paramByName(QStringLiteral("EMPRESA")).setAsFloat(lista_.empresaSelecionada());
  q->paramByName(QStringLiteral("C")).setAsString(conta);
  q->open();
  TEdit* objeto = pagar ? Edit1 : Edit2;
  TSpeedButton* botao = pagar ? SpeedButton17 : SpeedButton1;
  TLabel* rotulo = pagar ? lbObjetoPagar : lbObjetoReceber;
  const int centro = q->isEmpty() ? 0 : q->field(0).asInteger();
  const int vinculados = q->isEmpty() ? 0 : q->field(1).asInteger();
  if (centro == 1 && vinculados == 1) {
    objeto->setText(q->field(2).asString());
    objetoSaida(objeto, rotulo);
    trava(objeto, botao, true);
  } else if (centro != 0) {
    trava(objeto, botao, false);
  } else {
    objeto->setText(QString());
    rotulo->setCaption(QString());
    trava(objeto, botao, true);
  }
}

void TF_Fretes_CTRC_Titulo::pesquisaObjeto(TEdit* edit, TEdit* conta, TLabel* rotulo) {
  foca(edit);
  QString sql = u("SELECT CODIGO_OBJETO_CUSTO \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_GER.OBJETO_CUSTO WHERE ATIVO = 1");
  if (plano_contas_unificado != 0 && !conta->Text().trimmed().isEmpty()) {
    contaSaida(conta, conta == Edit4 ? lbContaReceber : lbContaPagar, conta == Edit4 ? u'R' : u'P');
    bool ok = false;
    const qlonglong codigo = conta->Text().trimmed().toLongLong(&ok);
    if (ok) {
      auto n = novaQuery(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X, ZORDA_GER.EMPENHO E"
                                        " WHERE X.CODIGO_CONTA_CONTABIL = E.ID_CONTA_CONTABIL AND E.CODIGO_EMPENHO = :C"));
      n->paramByName(QStringLiteral("C")).setAsFloat(double(codigo));
      n->open();
      if (n->field(0).asInteger() > 1)
        sql += QStringLiteral(" AND CODIGO_OBJETO_CUSTO IN (SELECT X.CODIGO_OBJETO_CUSTO FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X,"
                              " ZORDA_GER.EMPENHO E WHERE X.CODIGO_CONTA_CONTABIL = E.ID_CONTA_CONTABIL AND E.CODIGO_EMPENHO = %1)")
                   .arg(codigo);
    }
  }
  const QVariant r = F_PesquisaGlobal2->Open(sql, 1, 2, 1, pgWordSearch);
  if (r.isNull() || !r.isValid())
    return;
  edit->setText(r.toString());
  objetoSaida(edit, rotulo);
}

void TF_Fretes_CTRC_Titulo::pesquisaConta(TEdit* edit, TLabel* rotulo, QChar lado) {
  foca(edit);
  QString sql = u("SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\" FROM ZORDA_GER.EMPENHO E, ZORDA_GER.GRUPO_EMPENHO G"
                  " WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('R', 'I') AND E.ATIVO = 1"
                  " AND E.TIPO_EMPENHO_FINANCEIRO = 1");
  if (plano_contas_unificado != 0)
    sql += QStringLiteral(" AND E.CODIGO_EMPENHO IN (SELECT E.CODIGO_EMPENHO") +
           QString(QLatin1String(kContaDaEmpresa)).replace(QStringLiteral(":EMPRESA"), QString::number(lista_.empresaSelecionada(), 'f', 0)) +
           u')';
  sql += QStringLiteral(" ORDER BY 2");
  const QVariant r = F_PesquisaGlobal2->Open(sql, 2, 1, 1, pgWordSearch);
  if (r.isNull() || !r.isValid())
    return;
  edit->setText(r.toString());
  contaSaida(edit, rotulo, lado);
}

void TF_Fretes_CTRC_Titulo::B_OKClick(TComponent* Sender) {
  lista_.objeto_custo = Edit1->Text().trimmed();
  lista_.observacao = Memo1->Text();
  lista_.vencimento_pagar = Vencimento_Pagar->DateTime();
  lista_.empenho_pagar = Edit5->Text().trimmed();
  lista_.objeto_custo_receber = Edit2->Text().trimmed();
  lista_.especie_cobranca_receber = Edit3->Text().trimmed();
  lista_.vencimento_receber = Vencimento_Receber->DateTime();
  lista_.observacao_receber = Memo2->Text();
  lista_.empenho_receber = Edit4->Text().trimmed();
  TFilter::B_OKClick(Sender);
  setModalResult(mrOk);
}

void TF_Fretes_CTRC_Titulo::B_CancelaClick(TComponent* Sender) {
  TFilter::B_CancelaClick(Sender);
  setModalResult(mrCancel);
}

}  // namespace zorda::transport::integrations
