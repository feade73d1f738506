#pragma once
// The automatic analytic account of a role row (customer, supplier): the panel "Criar Conta Analítica
// Automaticamente" of the role form's accounting tab. It shows when the accounting parameters of the
// current company's group ask for it, takes a synthetic account of the parametrised classification
// type, and has the role's package create the analytic account under it. One implementation, given
// per role the package, the parameter columns and the role's word in the messages.

#include "entities/zorda_entities_export.h"
#include "platform/ui/controls.h"

#include <QVariant>

namespace zorda::entities {

struct ZORDA_ENTITIES_EXPORT TPapelContaAnalitica {
  QString Pacote;          // ZORDA_FIS.PKG_PARAMETRO_CLIENTE
  QString Sufixo;          // CLIENTE, as in EXISTE_CONTA_CONTABIL_CLIENTE and INSERE_CONTA_ANALITICA_CLIENTE
  QString ParametroCodigo; // the routine's parameter of the role's code: codigo_cliente
  QString ColunaCriar;     // PARAMETROS.CRIAR_CONTA_ANALIT_CLIENTE
  QString ColunaTipo;      // PARAMETROS.TIPO_CLASSIFICACAO_CLIENTE
  QString Papel;           // "Cliente", as the messages name the role
  QString TabelaContas;    // ZORDA_FIS.CONTA_CONTABIL_CLIENTE: the accounts the role's rows may take
  QChar QuebraErro = u'\n';  // between the failure text and the database message
  // The companies whose accounting parameters count for the current one (:EMPRESA), a condition on
  // P.CODIGO_EMPRESA; empty: the current company and the head company it is a branch of.
  QString GrupoEmpresa;
};

class ZORDA_ENTITIES_EXPORT TContaAnaliticaAutomatica {
 public:
  explicit TContaAnaliticaAutomatica(TPapelContaAnalitica Papel) : Papel(std::move(Papel)) {}

  TPapelContaAnalitica Papel;
  zorda::ui::TGroupBox* Painel = nullptr;
  zorda::ui::TEdit* Edt_ContaSintetica = nullptr;
  zorda::ui::TLabel* Lbl_ContaAnalitica = nullptr;
  zorda::ui::TSpeedButton *SpB_ContaSintetica = nullptr, *SpB_ConfirmaContaAnalitica = nullptr;

  // Before an account lookup: when no last-level active account of the role's list (of the company,
  // when one other than 0 is given) is there, an information box says the user lacks them; the
  // lookup goes on.
  void VerificaContas(double CodigoEmpresa) const;
  // The parameters of the company's group ask for the automatic account.
  bool Utiliza(double CodigoEmpresa) const;
  bool ExisteContaContabil(double CodigoEmpresa, double Codigo) const;
  bool ExisteContaVinculada(double CodigoEmpresa, double Codigo) const;
  // The synthetic account's type against the parametrised one (a warning naming both when they differ).
  bool ValidaTipo(const QString& TipoClassificacao, double CodigoEmpresa) const;
  // Entering the tab: the panel shown when used, and prepared for the row's code.
  void Mostra(double CodigoEmpresa, double Codigo);
  // The edit and the label cleared; edit, lookup and "Confirma" only while the row has no account.
  void Prepara(double CodigoEmpresa, double Codigo);
  void Pesquisa();
  // The synthetic account's checks on leaving the edit (a silent abort after a refusal).
  void Saida();
  // The synthetic account typed (0 when the text is not a number).
  double ContaSintetica() const;
  // Runs the role's routine for the account and commits; the error text names the database's.
  void Insere(double CodigoEmpresa, double Codigo) const;
  // "Confirma"'s questions: the account given, the inclusion wanted, an existing link replaced.
  bool Confirma(double CodigoEmpresa, double Codigo) const;
};

}  // namespace zorda::entities
