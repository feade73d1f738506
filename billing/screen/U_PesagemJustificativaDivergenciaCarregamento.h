#pragma once
// "Justificativa Diferença de Peso": the releasing user justifies a weight divergence. "&Gravar"
// releases every load of the weighing (permanent at once) and mails the justification to the user's
// superiors with the company's outgoing-mail settings.

#include "framework/C_Form5.h"

#include <QChar>
#include <QDateTime>
#include <QString>

namespace zorda::billing {

using namespace zorda::ui;

// What the caller hands to the justification dialog.
struct TDadosJustificativa {
  double codigoEmpresa = 0;
  QChar tipo;  // 'P': loading divergence
  double idPesagem = 0;
  double pesagem1 = 0;  // truck scale
  double pesagem2 = 0;  // loading
  double diferenca = 0;
  double limiteMenor = 0;
  double limiteMaior = 0;
  QString romaneio;  // the loads' numbers as one text
  QDateTime ultimaPesagem;
  QString placa;
  QString strMensagem;  // the heading
  QString usuario;      // the user who logged on
  QString strJustificativa;  // the trimmed justification, filled when the mail is built
};

class TF_PesagemJustificativaDivergenciaCarregamento : public zorda::framework::TF_Single_Form5 {
 public:
  explicit TF_PesagemJustificativaDivergenciaCarregamento(TComponent* owner);
  const char* className() const override { return "TF_PesagemJustificativaDivergenciaCarregamento"; }

  TSpeedButton* btnGravar;
  TPanel* pnlMensagemSuperior;
  TPanel* pnlCol01;
  TPanel* pnlCol02;
  TPanel* pnlCol03;
  TPanel* pnlCol04;
  TPanel* pnlCol05;
  TPanel* pnlLin01;
  TPanel* pnlLin02;
  TPanel* pnlLin03;
  TPanel* pnlLin04;
  TPanel* pnlLin05;
  TLabel* lblJustifique;
  TLabel* lblJustificativa;
  TMemo* memoJustificativa;
  // The mail body as an expression evaluated on the database (hidden).
  TMemo* mmNotificacaoPeso;

  TDadosJustificativa dadosJustificativa;

  void FormShow(TComponent* Sender) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  virtual void btnGravarClick(TComponent* Sender);

 private:
  void enviaNotificacao();
};

}  // namespace zorda::billing
