/*
 * Compares the net weight of a weighing with the gross weight shipped on its loads, and lets a
 * user with the release right accept the difference. The figures come from queries that belong to
 * the billing screen: the constructor links the data sources to them, FormShow computes the
 * difference, and FormClose closes two of them. btnLiberarDivergenciaClick chains the password
 * dialog, the permission lookup and the justification dialog, and only an OK from the last gives
 * this dialog its own OK. Two free functions, also used by the justification screen, open those
 * queries for a load and pack their values for the justification.
 */
#include "billing/screen/U_VerificaPeso.h"

#include "billing/screen/U_Faturamento.h"
#include "billing/screen/U_PesagemJustificativaDivergenciaCarregamento.h"
#include "billing/screen/U_Verifica_Senha.h"
#include "framework/U_ZORDA.h"
#include "platform/data/currency.h"
#include "platform/printing/displayformat.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace zorda::billing {

// The constructor and FormShow do not read this handle; they work on this and on F_Faturamento.
// The registration below assigns it when it creates the dialog.
LibraryGlobal<TF_VerificaPeso> F_VerificaPeso;

namespace {

// Replaces only the text colour on a copy of the widget's palette, leaving its other roles
// unchanged.
void setTextColor(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  w->setPalette(p);
}

// One "caption: value" line of a group.
TDBText* linha(TForm* form, TGroupBox* grupo, QGridLayout* grade, const QString& nome, const QString& rotulo,
               zorda::data::DataSource* ds, const QString& campo) {
  // The next free row. An empty QGridLayout already reports one row, so the first line of a group
  // lands in row 1, the second in row 2, and row 0 stays empty.
  const int row = grade->rowCount();
  grade->addWidget(new TLabel(form, grupo, QStringLiteral("lbl") + nome, rotulo), row, 0);
  auto* t = new TDBText(form, grupo, nome);
  t->setDataSource(ds);
  // The value follows the data source's current record; no text is copied here, so the line shows
  // whatever the billing query holds.
  t->setDataField(campo);
  t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grade->addWidget(t, row, 1);
  return t;
}

// Reads a number from the current record and gives 0 when the query is closed or has no rows.
// Callers therefore cannot tell a missing record from a stored 0: with no row in Q_PesoRomaneios,
// the difference equals the whole net weight of the weighing.
double numero(zorda::data::Query& q, const char* campo) {
  if (!q.isActive() || q.isEmpty())
    return 0;
  return q.fieldByName(QString::fromLatin1(campo)).asFloat();
}

}  // namespace

// Lays out the groups and ties each value to a field of Q_Pesagem or Q_PesoRomaneios. Which of the
// two difference groups is seen depends on the data and is left to FormShow.
TF_VerificaPeso::TF_VerificaPeso(TComponent* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_VerificaPeso")) {
  setCaption(QStringLiteral("Verificação de Pesos"));
  btnLiberarDivergencia = new TSpeedButton(this, ToolBar1, QStringLiteral("btnLiberarDivergencia"),
                                           QStringLiteral("Liberar Divergência"));
  btnLiberarDivergencia->setGlyphAbove(true);
  ToolBar1->addControl(btnLiberarDivergencia, 0);
  btnLiberarDivergencia->OnClick = bindHandler<TF_VerificaPeso>(this, &TF_VerificaPeso::btnLiberarDivergenciaClick);

  // The billing screen's queries, when it is there (billing creates this dialog from it).
  if (TF_Faturamento* fat = F_Faturamento) {
    // The data sources point at queries that live in the billing screen, so that screen has to
    // outlive this dialog. Without it they stay unlinked, and FormShow returns before computing
    // anything.
    DS_Pesagem.setDataSet(&fat->Q_Pesagem);
    DS_PesoRomaneios.setDataSet(&fat->Q_PesoRomaneios);
  }

  auto* layout = new QVBoxLayout(ClientArea);
  auto* topo = new QHBoxLayout;
  layout->addLayout(topo);

  gbRomaneio = new TGroupBox(this, ClientArea, QStringLiteral("gbRomaneio"), QStringLiteral("Romaneio a Faturar"));
  auto* g1 = new QGridLayout(gbRomaneio);
  DBTextRomaneio = linha(this, gbRomaneio, g1, QStringLiteral("DBTextRomaneio"), QStringLiteral("Romaneio"), &DS_Pesagem,
                         QStringLiteral("ROMANEIO"));
  DBTextPesoLiquidoRomaneio = linha(this, gbRomaneio, g1, QStringLiteral("DBTextPesoLiquidoRomaneio"),
                                    QStringLiteral("Peso Líquido"), &DS_Pesagem, QStringLiteral("PESO_LIQUIDO_ROMANEIO"));
  DBTextQtdeCaixasRomaneio = linha(this, gbRomaneio, g1, QStringLiteral("DBTextQtdeCaixasRomaneio"),
                                   QStringLiteral("Qtde. Caixas"), &DS_Pesagem, QStringLiteral("QTDE_CAIXAS_ROMANEIO"));
  DBTextPesoBrutoRomaneio = linha(this, gbRomaneio, g1, QStringLiteral("DBTextPesoBrutoRomaneio"),
                                  QStringLiteral("Peso Bruto"), &DS_Pesagem, QStringLiteral("PESO_BRUTO_ROMANEIO"));
  DBTextPesoGanchos = linha(this, gbRomaneio, g1, QStringLiteral("DBTextPesoGanchos"), QStringLiteral("Peso Ganchos"),
                            &DS_Pesagem, QStringLiteral("QUANTIDADE_GANCHO"));
  DBTextPesoPallet = linha(this, gbRomaneio, g1, QStringLiteral("DBTextPesoPallet"), QStringLiteral("Peso Pallet"),
                           &DS_Pesagem, QStringLiteral("QUANTIDADE_PALLET"));
  topo->addWidget(gbRomaneio);

  gbPesagem = new TGroupBox(this, ClientArea, QStringLiteral("gbPesagem"), QStringLiteral("Pesagem"));
  auto* g2 = new QGridLayout(gbPesagem);
  DBTextPesagem = linha(this, gbPesagem, g2, QStringLiteral("DBTextPesagem"), QStringLiteral("Pesagem"), &DS_Pesagem,
                        QStringLiteral("PESAGEM"));
  DBTextPesoLiquidoPesagem = linha(this, gbPesagem, g2, QStringLiteral("DBTextPesoLiquidoPesagem"),
                                   QStringLiteral("Peso Líquido"), &DS_Pesagem, QStringLiteral("PESO_LIQUIDO_PESAGEM"));
  // Navy marks the two terms of the difference: this net weight and the shipped total in
  // DBTextTotalExpedido.
  setTextColor(DBTextPesoLiquidoPesagem, QColor(0, 0, 128));
  DBTextTaraPesagem = linha(this, gbPesagem, g2, QStringLiteral("DBTextTaraPesagem"), QStringLiteral("Tara"), &DS_Pesagem,
                            QStringLiteral("TARA_PESAGEM"));
  DBTextPesoBrutoPesagem = linha(this, gbPesagem, g2, QStringLiteral("DBTextPesoBrutoPesagem"), QStringLiteral("Peso Bruto"),
                                 &DS_Pesagem, QStringLiteral("PESO_BRUTO_PESAGEM"));
  topo->addWidget(gbPesagem);

  gbRomaneiosPesagem = new TGroupBox(this, ClientArea, QStringLiteral("gbRomaneiosPesagem"),
                                     QStringLiteral("Romaneios da Mesma Pesagem"));
  auto* g3 = new QGridLayout(gbRomaneiosPesagem);
  DBTextTotalGanchos = linha(this, gbRomaneiosPesagem, g3, QStringLiteral("DBTextTotalGanchos"),
                             QStringLiteral("Peso Ganchos"), &DS_PesoRomaneios, QStringLiteral("PESO_TOTAL_GANCHO"));
  DBTextTotalPesoLiquido = linha(this, gbRomaneiosPesagem, g3, QStringLiteral("DBTextTotalPesoLiquido"),
                                 QStringLiteral("Peso Líquido"), &DS_PesoRomaneios, QStringLiteral("QUANTIDADE_PESO"));
  DBTextTotalPallet = linha(this, gbRomaneiosPesagem, g3, QStringLiteral("DBTextTotalPallet"), QStringLiteral("Peso Pallet"),
                            &DS_PesoRomaneios, QStringLiteral("PESO_TOTAL_PALLET"));
  DBTextTotalCaixas = linha(this, gbRomaneiosPesagem, g3, QStringLiteral("DBTextTotalCaixas"), QStringLiteral("Qtde. Caixas"),
                            &DS_PesoRomaneios, QStringLiteral("QUANTIDADE_EXPEDIDO"));
  DBTextTotalExpedido = linha(this, gbRomaneiosPesagem, g3, QStringLiteral("DBTextTotalExpedido"),
                              QStringLiteral("Peso Bruto"), &DS_PesoRomaneios, QStringLiteral("PESO_TOTAL_EXPEDIDO"));
  setTextColor(DBTextTotalExpedido, QColor(0, 0, 128));
  DBTextRomaneios = linha(this, gbRomaneiosPesagem, g3, QStringLiteral("DBTextRomaneios"), QStringLiteral("Romaneios"),
                          &DS_PesoRomaneios, QStringLiteral("ROMANEIO"));
  // The numbers of all loads of the weighing come in one text, which can be too long for a single
  // line.
  DBTextRomaneios->setWordWrap(true);
  layout->addWidget(gbRomaneiosPesagem);

  gbDiferenca = new TGroupBox(this, ClientArea, QStringLiteral("gbDiferenca"), QStringLiteral("Diferença"));
  auto* g4 = new QHBoxLayout(gbDiferenca);
  lblTextoDiferenca = new TLabel(this, gbDiferenca, QStringLiteral("lblTextoDiferenca"),
                                 QStringLiteral("(Peso Líquido da Pesagem - Peso Bruto dos Romaneios)"));
  lblDiferenca = new TLabel(this, gbDiferenca, QStringLiteral("lblDiferenca"));
  lblDiferenca->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Red is used for the differences in both groups, here and in the kg helper below.
  setTextColor(lblDiferenca, Qt::red);
  g4->addWidget(lblTextoDiferenca, 1);
  g4->addWidget(lblDiferenca);
  layout->addWidget(gbDiferenca);

  gbDiferencaEmbarque =
      new TGroupBox(this, ClientArea, QStringLiteral("gbDiferencaEmbarque"), QStringLiteral("Diferença"));
  auto* g5 = new QGridLayout(gbDiferencaEmbarque);
  // Adds the unit beside a line and passes the line through, so the call can wrap linha. linha
  // runs first, as the argument, which is why rowCount() - 1 is the row it has just added: after
  // the first line the grid counts two rows, and the "kg" goes to row 1, column 2.
  const auto kg = [&](TDBText* t) {
    g5->addWidget(new TLabel(this, gbDiferencaEmbarque, t->objectName() + QStringLiteral("Kg"), QStringLiteral("kg")),
                  g5->rowCount() - 1, 2);
    setTextColor(t, Qt::red);
    return t;
  };
  DBTextDiferencaCaixaria = kg(linha(this, gbDiferencaEmbarque, g5, QStringLiteral("DBTextDiferencaCaixaria"),
                                     QStringLiteral("Caixaria"), &DS_Pesagem, QStringLiteral("DIFERENCA_PESO_CAIXARIA")));
  DBTextDiferencaTendal = kg(linha(this, gbDiferencaEmbarque, g5, QStringLiteral("DBTextDiferencaTendal"),
                                   QStringLiteral("Tendal"), &DS_Pesagem, QStringLiteral("DIFERENCA_PESO_TENDAL")));
  DBTextDiferencaTotal = kg(linha(this, gbDiferencaEmbarque, g5, QStringLiteral("DBTextDiferencaTotal"),
                                  QStringLiteral("Total"), &DS_Pesagem, QStringLiteral("DIFERENCA_PESO")));
  layout->addWidget(gbDiferencaEmbarque);
  // Starts hidden, so the plain difference is the default until FormShow has seen the weighing.
  gbDiferencaEmbarque->setVisible(false);
  resize(640, 420);
}

// Needs Q_Pesagem and Q_PesoRomaneios already open. Without a billing screen it stops after the
// base class's work, leaving diferenca at 0.
void TF_VerificaPeso::FormShow(TComponent* Sender) {
  TF_Single_Form5::FormShow(Sender);
  TF_Faturamento* fat = F_Faturamento;
  if (!fat)
    return;
  // On the weights' decimals, as the billing run takes the difference.
  diferenca = (zorda::data::Currency::fromNumber(numero(fat->Q_Pesagem, "PESO_LIQUIDO_PESAGEM")) -
               zorda::data::Currency::fromNumber(numero(fat->Q_PesoRomaneios, "PESO_TOTAL_EXPEDIDO")))
                  .toDouble();
  // Positive when the scale shows more than was shipped: a net weight of 12500 against 12340.5
  // shipped gives 159.5, shown with three decimals. The unrounded member, not this text, is what
  // the justification receives later.
  lblDiferenca->setText(zorda::printing::formatNumber(diferenca, QStringLiteral("###,###,##0.000")));
  // A partial weighing at the loading place: the box area, rail and total differences instead of
  // the plain one, and the form shorter by the plain group.
  const bool embarque = numero(fat->Q_Pesagem, "PESAGEM_LOCAL_EMBARQUE") == 1;
  // The test on gbDiferenca makes the form shrink once: on a second show the group is already
  // hidden and the height stays. isHidden() tells whether the group itself was hidden, whereas
  // isVisible() would also depend on its parent window being on screen.
  if (embarque && !gbDiferenca->isHidden()) {
    // Taken while the group is still showing and used after it is hidden: a form 420 high with a
    // hint of 50 becomes 370.
    const int altura = gbDiferenca->sizeHint().height();
    gbDiferenca->setVisible(false);
    resize(width(), height() - altura);
  }
  gbDiferenca->setVisible(!embarque);
  gbDiferencaEmbarque->setVisible(embarque);
}

// Runs however the dialog ends, so a caller that needs the weighing afterwards has to open the two
// queries again. Q_PesoTipoFrota is not closed here, and diferenca keeps its value.
void TF_VerificaPeso::FormClose(TComponent*, TCloseAction&) {
  if (TF_Faturamento* fat = F_Faturamento) {
    fat->Q_Pesagem.close();
    fat->Q_PesoRomaneios.close();
  }
}

// Collects the figures from the current records without opening or moving a query, so the caller
// has to open them first, as abrePesagemDoRomaneio does. Figures without a record become 0. The
// difference and the user are taken as passed in, since the releasing user may not be the
// session's user. ultimaPesagem, placa and strJustificativa keep their defaults.
TDadosJustificativa dadosJustificativaPesagem(TF_Faturamento& fat, double diferenca, const QString& usuario) {
  TDadosJustificativa d;
  d.codigoEmpresa = fat.Q_Romaneio.isActive() && !fat.Q_Romaneio.isEmpty()
                        ? fat.Q_Romaneio.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()
                        : 0;
  // 'P' is what makes the justification dialog fill its five columns.
  d.tipo = QLatin1Char('P');
  d.idPesagem = numero(fat.Q_Pesagem, "ID_PESAGEM");
  d.pesagem1 = numero(fat.Q_Pesagem, "PESO_LIQUIDO_PESAGEM");
  d.pesagem2 = numero(fat.Q_PesoRomaneios, "PESO_TOTAL_EXPEDIDO");
  d.diferenca = diferenca;
  // The limits come as a pair from one source: a fleet row wins over the general parameters, and
  // the two are not mixed. If the fleet row holds 50 and 200 while the parameters hold 100 and
  // 300, the dialog shows 50 and 200. A 0 in the fleet row is passed on as 0 and does not fall
  // back to the parameter.
  if (!fat.Q_PesoTipoFrota.isEmpty()) {
    d.limiteMenor = numero(fat.Q_PesoTipoFrota, "PESO_MINIMO_FROTA_BALANCAO");
    d.limiteMaior = numero(fat.Q_PesoTipoFrota, "PESO_MAXIMO_FROTA_BALANCAO");
  } else {
    d.limiteMenor = numero(fat.Q_ParametrosRomaneio, "PESO_MINIMO_BALANCAO");
    d.limiteMaior = numero(fat.Q_ParametrosRomaneio, "PESO_MAXIMO_BALANCAO");
  }
  d.romaneio =
      fat.Q_PesoRomaneios.isEmpty() ? QString() : fat.Q_PesoRomaneios.fieldByName(QStringLiteral("ROMANEIO")).asString();
  d.strMensagem = QStringLiteral("\"Diferença de peso maior que o limite permitido\"");
  d.usuario = usuario;
  return d;
}

// Opens what the weight check and the justification read, for the load Q_Romaneio stands on.
// Q_Pesagem is looked up by the load, whereas Q_PesoRomaneios and Q_PesoTipoFrota are looked up by
// the weighing, because they concern all loads weighed together.
void abrePesagemDoRomaneio(TF_Faturamento& fat) {
  const QVariant idPesagem = fat.Q_Romaneio.fieldValue(QStringLiteral("ID_PESAGEM"));
  // Each query is closed before its parameter changes and opened afterwards, so it runs again for
  // this load and does not keep rows of the previous one.
  fat.Q_Pesagem.close();
  fat.Q_Pesagem.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(fat.Q_Romaneio.fieldValue(QStringLiteral("SEQUENCIAL_ROMANEIO")));
  fat.Q_Pesagem.open();
  fat.Q_PesoRomaneios.close();
  fat.Q_PesoRomaneios.paramByName(QStringLiteral("ID_PESAGEM")).setValue(idPesagem);
  fat.Q_PesoRomaneios.open();
  fat.Q_PesoTipoFrota.close();
  fat.Q_PesoTipoFrota.paramByName(QStringLiteral("ID_PESAGEM")).setValue(idPesagem);
  fat.Q_PesoTipoFrota.open();
  // Supplies Q_ParametrosRomaneio, from which dadosJustificativaPesagem takes the limits when
  // there is no fleet row.
  fat.abreParametrosRomaneio();
}

// Takes the release through three gates: logon, permission and justification. Failing one leaves
// this dialog open without an OK, so the user can try again or close it. The password dialog is
// kept until the end and released on both the normal and the exception path.
void TF_VerificaPeso::btnLiberarDivergenciaClick(TComponent*) {
  // Also covers a call that does not come from a mouse click: a disabled button releases nothing.
  if (!btnLiberarDivergencia->isEnabled())
    return;
  auto* senha = zorda::ui::create<TF_Verifica_Senha>(this);
  try {
    senha->ShowModal();
    // Conectou, not the modal result, tells whether the logon succeeded; the password dialog
    // resets it on show, on cancel and after a refused logon.
    if (senha->Conectou) {
      // From here on the release belongs to the person who logged on, who may be someone other
      // than the session's user. The same name goes to the permission check, the update and the
      // mail.
      const QString usuario = senha->Usuario->Text();
      auto q = zorda::framework::novaQuery(QStringLiteral(
          "SELECT NVL(LIBERA_CARREGAMENTO_DIVERGENTE, 0) LIBERA FROM ZORDA_RH.FUNCIONARIO WHERE USERNAME = :USERNAME"));
      q->paramByName(QStringLiteral("USERNAME")).setAsString(usuario);
      q->open();
      // Both an unknown employee and a flag other than 1 are refused; NVL turns an unset flag into
      // 0, so it counts as no permission.
      if (q->isEmpty() || q->field(0).asInteger() != 1) {
        MessageDlg(QStringLiteral("Usuário sem permissão para Liberar Divergência de Peso!"), TMsgDlgType::mtWarning,
                   TMsgDlgBtn::mbOK);
      } else {
        TF_Faturamento* fat = F_Faturamento;
        // Runs again with the weighing it was opened for, so the shipped total and the load
        // numbers handed on are current.
        fat->Q_PesoRomaneios.close();
        fat->Q_PesoRomaneios.open();
        fat->Q_PesoTipoFrota.close();
        // Takes the weighing from Q_Pesagem, which must still be open; FormClose has not run yet
        // at this point.
        fat->Q_PesoTipoFrota.paramByName(QStringLiteral("ID_PESAGEM"))
            .setValue(fat->Q_Pesagem.fieldValue(QStringLiteral("ID_PESAGEM")));
        fat->Q_PesoTipoFrota.open();

        auto* just = zorda::ui::create<TF_PesagemJustificativaDivergenciaCarregamento>(this);
        try {
          // Must happen before ShowModal, since the justification dialog fills its panels on show.
          // diferenca is the figure computed when this dialog was shown.
          just->dadosJustificativa = dadosJustificativaPesagem(*fat, diferenca, usuario);
          // The justification dialog answers OK only once its update has gone through, so this OK,
          // on which billing goes on, stands for a stored release. Cancelling it leaves the weight
          // check open.
          if (just->ShowModal() == mrOk)
            setModalResult(mrOk);
        } catch (...) {
          // Releases the inner dialog before passing the exception on; the outer handler then does
          // the same for the password dialog, so neither is left behind.
          just->Release();
          throw;
        }
        just->Release();
      }
    }
  } catch (...) {
    senha->Release();
    throw;
  }
  senha->Release();
}


namespace {

// As billing opens it on a load whose weighing differs from what was expedited.
const ScreenRegistration registro({QStringLiteral("TF_VerificaPeso"),
                                   {QStringLiteral("SEQUENCIAL_ROMANEIO")}, {QStringLiteral("1023")},
                                   [](const QStringList& k) {
                                     sobreFaturamentoNoRomaneio(screenKeyNumber(k[0]), [](TF_Faturamento& f) {
                                       // Comes before the dialog is created and shown, because
                                       // FormShow reads the weights from the open queries.
                                       abrePesagemDoRomaneio(f);
                                       F_VerificaPeso = zorda::ui::create<TF_VerificaPeso>(TApplication::current());
                                       showModalAndFree(F_VerificaPeso);
                                     });
                                   }});

}  // namespace

}  // namespace zorda::billing
