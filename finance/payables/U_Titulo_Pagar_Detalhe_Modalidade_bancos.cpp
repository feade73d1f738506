// The supplier's bank on the modality pages: the account pages' bank exits (each bank family with its
// rule), the title pages' bank exit with the proposal of the bank's default layout type, the DDA
// panel of the older Bradesco page and Citibank's branch.
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"

namespace zorda::finance::payables {

using namespace zorda::framework;
using zorda::data::DataSet;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

// A code of 0 counts as filled here; only null, empty or blank text is empty. Callers that must
// also refuse 0, such as the HSBC branch of BancoContaExit, test it themselves.
bool vazio(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

// Two bank codes as the same number ("033" and 33).
bool mesmoBanco(const QVariant& a, const QVariant& b) {
  // Two empty codes match, but an empty and a filled one never do. This goes first because blank
  // text does not convert to a number.
  if (vazio(a) || vazio(b))
    return vazio(a) && vazio(b);
  bool okA = false, okB = false;
  const double x = a.toString().trimmed().toDouble(&okA), y = b.toString().trimmed().toDouble(&okB);
  // The text comparison is the fallback when either side is not numeric, so "033" equals 33 while
  // "12A" equals only "12A".
  return okA && okB ? x == y : a.toString().trimmed() == b.toString().trimmed();
}

// The callers in this file read an empty result as "bank not found" and decide by page whether
// that is ignored, shown or refused.
QVariant nomeDoBanco(const QVariant& banco) {
  return RetornaValor(QStringLiteral("ZORDA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), QString(), banco);
}

}  // namespace

// BancoContaExit switches on this letter, and BancoTituloExit uses 'E' to decide whether lookup
// errors pass on. A page name not listed falls to 'A', the rule that swallows errors, so a new
// page with a stricter check has to be added here.
char TF_Titulo_Pagar_Detalhe_Modalidade::RegraBancoFornecedor(const QString& pagina) {
  if (pagina == u"BRADESCO" || pagina == u"HSBC")
    return 'A';
  if (pagina == u"BB")
    return 'B';
  if (pagina == u"REAL" || pagina == u"UNIBANCO" || pagina == u"CITIBANK" || pagina == u"ITAU" || pagina == u"SANTANDER")
    return 'C';
  if (pagina == u"BRADESCO240")
    return 'D';
  if (pagina == u"BANRISUL" || pagina == u"SAFRA" || pagina == u"SOFISA" || pagina == u"SICOOB")
    return 'E';
  return 'A';
}

// Writes BANCO_CREDITO from CODIGO_BANCO_FORNECEDOR, and does nothing unless the row is being
// edited. The bank comes from the row; `edit` serves only for the focus in 'D' and the emptiness
// test in 'E'.
void TF_Titulo_Pagar_Detalhe_Modalidade::BancoContaExit(Pagina& p, TDBEdit* edit) {
  if (!editandoLinha())
    return;
  DataSet& m = *row();
  const QVariant b = m.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).value();
  zorda::data::Field& credito = m.fieldByName(QStringLiteral("BANCO_CREDITO"));
  switch (RegraBancoFornecedor(p.nome)) {
    case 'A':
      // HSBC looks up only a bank other than empty or 0; errors are ignored.
      if (p.nome == u"HSBC" && (vazio(b) || b.toInt() == 0))
        return;
      // When the lookup throws, the assignment is skipped and BANCO_CREDITO keeps its earlier
      // name; an empty bank sets it to null.
      try {
        credito.setValue(vazio(b) ? QVariant() : nomeDoBanco(b));
      } catch (const std::exception&) {
      }
      return;
    case 'B':
      if (vazio(b))
        return;
      credito.setValue(nomeDoBanco(b));
      // The comparison is numeric, so "001" clears the clearing house just as 1 does.
      if (b.toInt() == 1)
        m.fieldByName(QStringLiteral("CODIGO_COMPENSACAO")).clear();
      return;
    case 'C':
      credito.setValue(vazio(b) ? QVariant() : nomeDoBanco(b));
      return;
    case 'D': {
      const QVariant nome = vazio(b) ? QVariant() : nomeDoBanco(b);
      // Stored before the check, so an unknown bank does not leave the previous bank's name beside
      // the new code.
      credito.setValue(nome);
      if (!vazio(b) && vazio(nome)) {
        MessageDlg(texto("Banco não encontrado. Verifique!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
        if (edit)
          edit->setFocus();
      }
      return;
    }
    default: {  // 'E'
      // The test is on the text of the edit, not on the row. An emptied edit leaves without a
      // lookup and BANCO_CREDITO stays as it was.
      if (!edit || edit->text().trimmed().isEmpty())
        return;
      const QVariant nome = nomeDoBanco(b);
      // The name is cleared before Abort because Abort leaves by an exception: nothing after it
      // runs, in this method or in its callers.
      if (nome.isNull()) {
        MessageDlg(texto("Banco do Fornecedor não Localizado! Por favor, verifique!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
        credito.clear();
        Abort();
      }
      credito.setValue(nome);
      return;
    }
  }
}

// The panel follows the bank even when the row is not being edited, since only the name lookup
// depends on that. Bank 341 shows it; 237 or an empty bank hides it.
void TF_Titulo_Pagar_Detalhe_Modalidade::BancoDDAExit(Pagina& p, TDBEdit* edit) {
  BancoContaExit(p, edit);
  const QVariant b = row()->fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).value();
  if (QWidget* pnl = p.ctl<QWidget>(QStringLiteral("pnlDetalheDDA")))
    pnl->setVisible(!vazio(b) && b.toInt() != 237);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::BancoTituloExit(Pagina& p) {
  DataSet& m = *row();
  const QVariant b = m.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).value();
  // 1. The bank's name; errors pass on only on the Banrisul, Safra, Sofisa and Sicoob pages.
  const bool estrita = RegraBancoFornecedor(p.nome) == 'E';
  QVariant nome;
  bool lido = true;
  // On the strict pages an exception leaves the method here, before NovoCodBanco changes, so the
  // next exit still sees the bank as new.
  if (estrita) {
    nome = vazio(b) ? QVariant() : nomeDoBanco(b);
  } else {
    try {
      nome = vazio(b) ? QVariant() : nomeDoBanco(b);
    } catch (const std::exception&) {
      lido = false;
    }
  }
  // After a swallowed error `lido` is false and the stored name is kept; a lookup that ran but
  // found nothing overwrites it with an empty one.
  if (lido && editandoLinha())
    m.fieldByName(QStringLiteral("BANCO_CREDITO")).setValue(nome);
  if (p.nome == u"BRADESCO240" && !vazio(b) && vazio(nome)) {
    MessageDlg(texto("Banco não encontrado. Verifique!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    if (p.bancoTitulo)
      p.bancoTitulo->setFocus();
  }
  // 2-3. An unchanged (or empty) bank keeps the chosen layout type.
  const bool preenchido = p.bancoTitulo ? !p.bancoTitulo->text().trimmed().isEmpty() : !vazio(b);
  // With NovoCodBanco 33 and "033" in the row, the bank is unchanged: the default type is not
  // proposed again and a type picked by the user survives. TipoCodBarExit still runs for a type
  // already set.
  if (!preenchido || mesmoBanco(b, NovoCodBanco)) {
    if (!m.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).isNull())
      TipoCodBarExit(p);
    return;
  }
  // 4. A new bank: its default type, when it has one, replaces the row's.
  const int tipo = RetornaTipoCodBarPadrao(b);
  // Remembered even when the bank has no default type, so leaving the edit again does not repeat
  // the proposal. Without a default, the row keeps its current type.
  NovoCodBanco = b;
  if (tipo > 0 && editandoLinha())
    m.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).setValue(tipo);
  TipoCodBarExit(p);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaBancoFornecedor(TDBEdit* edit) {
  if (edit)
    edit->setFocus();
  const QVariant v = F_PesquisaGlobal2->Open(
      texto("SELECT B.NOME \"Nome\", B.CODIGO_BANCO \"Código\" FROM ZORDA_FIN.BANCO B ORDER BY B.NOME"), 2, 1, 1, pgWordSearch);
  if (!v.isValid() || v.isNull() || !editandoLinha())
    return;
  // Setting the field in code is not an exit of the edit, so its OnExit is called by hand. That
  // applies whichever rule is wired to this edit: account, title or DDA.
  row()->fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).setValue(v);
  if (edit && edit->OnExit)
    edit->OnExit(edit);
}

// Compares the codes as exact text, so "1" does not find "001"; the first match wins.
QString TF_Titulo_Pagar_Detalhe_Modalidade::FilialCitiBank(const QString& codigo) const {
  for (const auto& [c, filial] : SQL_FilialCitiBank)
    if (c == codigo)
      return filial;
  return QString();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FilialCitiBankExit() {
  Pagina* p = pagina(QStringLiteral("CITIBANK"));
  if (!p)
    return;
  if (auto* l = p->ctl<TLabel>(QStringLiteral("lblFilialCitiBank")))
    l->setCaption(FilialCitiBank(row()->fieldByName(QStringLiteral("CODIGO_FILIAL")).asString()));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaFilialCitiBank() {
  Pagina* p = pagina(QStringLiteral("CITIBANK"));
  if (!p)
    return;
  if (auto* e = p->ctl<TDBEdit>(QStringLiteral("edtFilialCitiBank")))
    e->setFocus();
  // The fixed list as the lookup's statement, without a search word.
  QStringList linhas;
  ValoresPesquisa valores;
  int i = 0;
  for (const auto& [c, filial] : SQL_FilialCitiBank) {
    // Both %1 marks take the same index, which keeps the parameter names unique: two branches give
    // :C0, :F0 and :C1, :F1 in two SELECTs joined by UNION ALL. Codes and names travel as
    // parameters, so a quote in a branch name cannot break the statement.
    linhas << QStringLiteral("SELECT :C%1 \"Código\", :F%1 \"Filial\" FROM DUAL").arg(i);
    valores.push_back({QStringLiteral("C%1").arg(i), c});
    valores.push_back({QStringLiteral("F%1").arg(i), filial});
    ++i;
  }
  const QVariant v = F_PesquisaGlobal2->Open(linhas.join(QStringLiteral(" UNION ALL ")), valores, 1, 2, 1, pgSingle);
  if (!v.isValid() || v.isNull() || !editandoLinha())
    return;
  row()->fieldByName(QStringLiteral("CODIGO_FILIAL")).setValue(v.toString());
  // Refreshes the branch label, which would otherwise still show the previous branch.
  FilialCitiBankExit();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CamaraCompensacaoClick() {
  Pagina* b = pagina(QStringLiteral("BANRISUL"));
  if (!b || !b->compensacao)
    return;
  DataSet& m = *row();
  // Depends on the position of "PIX" as third item of the group; reordering the items breaks this
  // test.
  const bool pix = b->compensacao->ItemIndex() == 2;  // "PIX"
  const bool porChave = m.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString().trimmed() == u"45";
  // 1. The PIX fields of Banrisul's account page follow its choice while the group is enabled.
  if (b->compensacao->isEnabled()) {
    // A disabled group leaves these controls in the state they already had.
    if (auto* pnl = b->ctl<QWidget>(QStringLiteral("pnlBanrisulPix")))
      pnl->setEnabled(pix);
    if (b->tipoChave)
      b->tipoChave->setEnabled(pix);
    if (b->tipoContaPix)
      b->tipoContaPix->setEnabled(pix);
    if (b->chave)
      HabilitaCampo(b->chave, pix);
  }
  // 2. Only a PIX by key keeps a key.
  if (!porChave && editandoLinha()) {
    // This depends on the row's modality and not on the clicked item: with any code other than 45,
    // every click empties the key and its type.
    m.fieldByName(QStringLiteral("CHAVE_PIX")).clear();
    m.fieldByName(QStringLiteral("TIPO_CHAVE")).clear();
  }
  // 3.
  if (pix && !porChave)
    MessageBox(texto("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""),
               texto(".:: Opção Não Disponível ::."), MB_ICONINFORMATION | MB_OK);
}

// The handlers of the supplier-bank edits, once every page exists.
void TF_Titulo_Pagar_Detalhe_Modalidade::ligaBancosFornecedor() {
  for (auto& [nome, p] : paginas) {
    // The handlers hold this pointer after the loop ends. Elements of a std::map keep their
    // address when others are inserted, but erasing or replacing a page would leave its handlers
    // dangling.
    Pagina* pp = &p;
    if (p.bancoFornecedor) {
      TDBEdit* e = p.bancoFornecedor;
      e->OnExit = [this, pp, e](TComponent*) { BancoContaExit(*pp, e); };
      if (p.pesquisaBancoFornecedor) {
        p.pesquisaBancoFornecedor->OnClick = [this, e](TComponent*) { PesquisaBancoFornecedor(e); };
        TSpeedButton* b = p.pesquisaBancoFornecedor;
        // F3 goes through the button, so a disabled button also disables the key. Zeroing `key`
        // marks it as handled.
        e->OnKeyDown = [b](TComponent*, int& key, Qt::KeyboardModifiers) {
          if (key == VK_F3 && b->isEnabled()) {
            key = 0;
            b->Click();
          }
        };
      }
    }
    if (p.bancoTitulo) {
      TDBEdit* e = p.bancoTitulo;
      e->OnExit = [this, pp](TComponent*) { BancoTituloExit(*pp); };
      // No button is consulted here: F3 opens the lookup directly, as it does on the DDA edit
      // below.
      e->OnKeyDown = [this, e](TComponent*, int& key, Qt::KeyboardModifiers) {
        if (key == VK_F3) {
          key = 0;
          PesquisaBancoFornecedor(e);
        }
      };
    }
    if (auto* dda = p.ctl<TDBEdit>(QStringLiteral("edtBancoDDA"))) {
      dda->OnExit = [this, pp, dda](TComponent*) { BancoDDAExit(*pp, dda); };
      dda->OnKeyDown = [this, dda](TComponent*, int& key, Qt::KeyboardModifiers) {
        if (key == VK_F3) {
          key = 0;
          PesquisaBancoFornecedor(dda);
        }
      };
    }
  }
  // Both groups share one handler, which reads its choice from Banrisul's group whichever of the
  // two was clicked.
  for (const char* nome : {"BANRISUL", "SAFRA"})
    if (Pagina* c = pagina(QLatin1String(nome)); c && c->compensacao)
      c->compensacao->OnClick = [this](TComponent*) { CamaraCompensacaoClick(); };
  if (Pagina* c = pagina(QStringLiteral("CITIBANK")))
    if (auto* e = c->ctl<TDBEdit>(QStringLiteral("edtFilialCitiBank"))) {
      e->OnExit = [this](TComponent*) { FilialCitiBankExit(); };
      e->OnKeyDown = [this](TComponent*, int& key, Qt::KeyboardModifiers) {
        if (key == VK_F3) {
          key = 0;
          PesquisaFilialCitiBank();
        }
      };
    }
}

}  // namespace zorda::finance::payables
