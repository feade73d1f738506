// The load row's checks on every post of Q_Romaneio (the list's tick, the load editor's saves, the
// freight dialog) and the update statement that writes the row.
#include "billing/screen/U_Faturamento.h"

#include "framework/U_ZORDA.h"
#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"

namespace zorda::billing {

using zorda::framework::EntidadeAtiva;
using zorda::framework::novaQuery;
using zorda::framework::RetornaValor;

namespace {

// The columns of ZORDA_VEN.ROMANEIO that the load editor and its dialogs change.
const char* const kColunasRomaneio[] = {
    "SEQUENCIAL_TRANSPORTADORA", "CODIGO_MODALIDADE_FRETE", "CARREGAMENTO", "ID_CTE_PEDIDO", "ID_TIPO_OPERACAO_TRANSP",
    "ID_SETOR_ENTREGA", "CODIGO_VEICULO", "PLACA_VEICULO", "UF_PLACA", "PLACA_CARRETA", "PLACA_CARRETA2", "ID_PESAGEM",
    "CODIGO_MOTORISTA", "CODIGO_ENTREGADOR", "CODIGO_ENTREGADOR2", "NUMERO_LACRE", "HORARIO_LACRE",
    "NUMERO_CERTIFICADO", "SELO_FISCAL_NUMERO", "SELO_FISCAL_DIGITO", "SELO_FISCAL_SERIE", "QUANTIDADE_GANCHO",
    "QUANTIDADE_PALLET", "NUMERO_CONTAINER", "NUMERO_LACRE_AGENCIA", "LACRE_NAVIO", "LACRE_INSPECAO", "TIPO_CARGA",
    "SQ_PRODUTO_PREDOMINANTE", "CEP_INICIAL", "CEP_FINAL", "VALOR_FRETE_TABELA", "VALOR_DESCARGA", "VALOR_PEDAGIO",
    "VALOR_SEGURO", "DESPESA_ADICIONAL_FRETE", "PAGAR_ENTREGA", "JUSTIFICATIVA_ALTERACAO_FRETE",
    "DATA_FECHAMENTO_FRETE", "USUARIO_FECHAMENTO_FRETE", "DATA_LIBERACAO_FATURAMENTO", "USUARIO_LIBERACAO_FATURAMENTO",
    "SEQUENCIAL_NOTA_ENTRADA"};

// Spaces alone count as empty, but a stored 0 does not: its text is "0". Checks that must also
// refuse zero go through numero() instead.
bool vazio(const zorda::data::Field& f) { return f.isNull() || f.asString().trimmed().isEmpty(); }
// Same rule for a bare QVariant, needed because Field::oldValue() returns one and the seal checks
// compare the old value with the new.
bool vazio(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

// Accepts null and passes over hidden or disabled widgets, so callers can hand over any editor
// widget without testing it first.
void foca(QWidget* w) {
  if (w && w->isVisible() && w->isEnabled())
    w->setFocus();
}

// Shows the message and stops the post; the editor stays open with what was typed.
[[noreturn]] void recusa(const QString& texto, zorda::ui::TMsgDlgType tipo) {
  // The message has to come first, because abortSilently() does not come back. The [[noreturn]]
  // above depends on that: code after a recusa() call, such as reading the first row after an
  // isEmpty() test, relies on never being reached.
  zorda::ui::MessageDlg(texto, tipo, zorda::ui::TMsgDlgBtn::mbOK);
  zorda::data::abortSilently();
}

// The bone-in quantity of a load: the expedited 'CCO' boxes without batches (when any), then the
// batch rows of those with batches (when any).
const char* const kCarneComOsso = R"(SELECT SUM(IP.QUANTIDADE_EXPEDIDO) QUANTIDADE
  FROM ZORDA_VEN.PEDIDO P, ZORDA_VEN.ITEM_PEDIDO IP, ZORDA_VEN.PRODUTO PR
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
   AND P.EXPEDIDO = 1 AND IP.EXPEDIDO = 1
   AND PR.TIPO_CLASSIFICACAO = 'CCO'
   AND NOT EXISTS (SELECT 1 FROM ZORDA_VEN.ITEM_PEDIDO_LOTE L WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO)
HAVING SUM(IP.QUANTIDADE_EXPEDIDO) > 0
UNION ALL
SELECT COUNT(*) QUANTIDADE
  FROM ZORDA_VEN.PEDIDO P, ZORDA_VEN.ITEM_PEDIDO IP, ZORDA_VEN.PRODUTO PR, ZORDA_VEN.ITEM_PEDIDO_LOTE L
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
   AND L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO
   AND P.EXPEDIDO = 1 AND IP.EXPEDIDO = 1
   AND PR.TIPO_CLASSIFICACAO = 'CCO'
HAVING COUNT(*) > 0)";

// The CT-e order with its issuer's carrier (the load's carrier first when the issuer has several).
const char* const kPedidoCTe = R"(SELECT CP.ID_CTE_PEDIDO, CP.SITUACAO, T.SEQUENCIAL_TRANSPORTADORA,
       ZORDA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE(CP.ID_CTE_PEDIDO) SALDO
  FROM ZORDA_FIS.CTE_PEDIDO CP, ZORDA_VEN.TRANSPORTADORA T
 WHERE CP.ID_CTE_PEDIDO = :ID_CTE_PEDIDO
   AND T.ID_ENTIDADE(+) = CP.ID_ENTIDADE_EMITENTE
 ORDER BY DECODE(T.SEQUENCIAL_TRANSPORTADORA, :SEQUENCIAL_TRANSPORTADORA, 0, 1))";

// The warehouse return invoice: of the supplier that is the warehouse's entity, on no other load.
const char* const kNotaRetornoArmazem = R"(SELECT COUNT(*)
  FROM ZORDA_MAT.NOTA_ENTRADA NE, ZORDA_MAT.FORNECEDOR F, ZORDA_VEN.ENTIDADE E, ZORDA_VEN.ARMAZEM_EXPORTACAO AE
 WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
   AND E.ID_ENTIDADE = F.ID_ENTIDADE
   AND AE.ID_ENTIDADE = E.ID_ENTIDADE
   AND AE.ID_ARMAZEM_EXPORTACAO = :ID_ARMAZEM_EXPORTACAO
   AND NOT EXISTS (SELECT 1 FROM ZORDA_VEN.ROMANEIO R
                    WHERE R.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
                      AND R.SEQUENCIAL_ROMANEIO <> :SEQUENCIAL_ROMANEIO))";

// Orders of the load with pallets on 'CSO' items and no pallet count.
const char* const kPalletsPedido = R"(SELECT COUNT(*)
  FROM ZORDA_VEN.PEDIDO P
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND NVL(P.QUANTIDADE_PALLET, 0) = 0
   AND EXISTS (SELECT 1
                 FROM ZORDA_VEN.ITEM_PEDIDO IP, ZORDA_VEN.PRODUTO PR, ZORDA_VEN.ITEM_PEDIDO_LOTE L, ZORDA_PCP.LOTE_ENTRADA LE
                WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                  AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
                  AND PR.TIPO_CLASSIFICACAO = 'CSO'
                  AND L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO
                  AND LE.ID_ITEM_PEDIDO_LOTE = L.ID_ITEM_PEDIDO_LOTE
                  AND LE.ID_PALLET_EXPEDICAO IS NOT NULL))";

}  // namespace

// Prepares Q_Romaneio for cached editing: the update text, the filter that decides which cached
// rows are written, and the two hooks that support the checks before a post. It has to run before
// the first edit, since afterEdit supplies the tick value that Q_RomaneioBeforePost compares
// against.
void TF_Faturamento::buildUpd_Romaneio() {
  QStringList sets;
  // Both %1 markers take the same name, so CEP_FINAL becomes "CEP_FINAL = :CEP_FINAL". A column
  // missing from kColunasRomaneio is never written by this statement, even when its field was
  // changed.
  for (const char* c : kColunasRomaneio)
    sets << QStringLiteral("       %1 = :%1").arg(QLatin1String(c));
  // trimmed() drops the indent of the first column only, so that it follows "SET " directly while
  // the others stay aligned beneath it. The statement sets every listed column, not just the
  // changed ones, which is why an untouched row must not reach it.
  Upd_Romaneio.modifySql().setText(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO\n   SET ") + sets.join(QStringLiteral(",\n")).trimmed() +
                                   QStringLiteral("\n WHERE SEQUENCIAL_ROMANEIO = :OLD_SEQUENCIAL_ROMANEIO"));
  Q_Romaneio.setUpdateObject(&Upd_Romaneio);
  // A list row may sit in the cache with only its tick changed, read long before: writing it would
  // put stale values over another user's change of that load.
  Q_Romaneio.onUpdateRecord = [this](zorda::data::DataSet& ds, zorda::data::UpdateKind kind, zorda::data::UpdateAction& action) {
    // Only modified rows go through the comparison; any other kind goes straight to apply().
    if (kind == zorda::data::UpdateKind::Modify) {
      bool mudou = false;
      for (zorda::data::Field* f : ds.fields()) {
        // The tick is left out of the comparison, so ticking a load does not by itself count as a
        // change to write.
        if (f->fieldName().compare(QLatin1String("SELECAO_EDOC"), Qt::CaseInsensitive) == 0)
          continue;
        // One differing field is enough, including one outside kColunasRomaneio; the whole
        // statement then runs with the row's cached values.
        if (f->oldValue() != f->value()) {
          mudou = true;
          break;
        }
      }
      if (!mudou) {
        // Leaves the row without any statement being sent to the database.
        action = zorda::data::UpdateAction::Skip;
        return;
      }
    }
    Upd_Romaneio.apply(kind);
    // Reports that the row was already written here, through Upd_Romaneio.
    action = zorda::data::UpdateAction::Applied;
  };
  // Keeps the tick as it stood when the edit began. Q_RomaneioBeforePost compares with this value
  // rather than with oldValue(), because a row can be edited several times while cached: a load
  // ticked in an earlier edit would otherwise look like a fresh tick on every later save and skip
  // the checks.
  Q_Romaneio.afterEdit = [this](zorda::data::DataSet& ds) {
    if (auto* f = ds.findField(QStringLiteral("SELECAO_EDOC")))
      selecaoAoEditar_ = f->value();
  };
  Q_Romaneio.beforePost = [this](zorda::data::DataSet& ds) { Q_RomaneioBeforePost(ds); };
}

// Returns true when no row of EMPRESA has the carrier's CGC, both sides passed through so_numero.
// It also sets transp_conhecimento_tr as a side effect, so a caller must call it before reading
// that member; the CT-e check in Q_RomaneioBeforePost relies on && evaluating left to right for
// this.
bool TF_Faturamento::TransportadoraTerceira(double Transportadora) {
  auto q = novaQuery(QStringLiteral(
      "SELECT NVL(T.GERAR_CONHECIMENTO_TRANSPORTE, 0) GERAR_CONHECIMENTO_TRANSPORTE,"
      "       (SELECT COUNT(*) FROM ZORDA_FIS.EMPRESA E WHERE zorda.so_numero(t.cgc) = zorda.so_numero(e.cgc)) EMPRESAS"
      "  FROM ZORDA_VEN.TRANSPORTADORA T WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA"));
  q->paramByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).setAsFloat(Transportadora);
  q->open();
  // An unknown carrier, including the 0 that numero() gives for a null one, is not third-party.
  // The flag is reset so that the value of a previously checked carrier does not linger.
  if (q->isEmpty()) {
    transp_conhecimento_tr = 0;
    return false;
  }
  transp_conhecimento_tr = q->fieldByName(QStringLiteral("GERAR_CONHECIMENTO_TRANSPORTE")).asFloat();
  // One matching company makes the carrier one of the house's own, and the result false.
  return q->fieldByName(QStringLiteral("EMPRESAS")).asFloat() == 0;
}

// Runs the numbered checks in order; the first refusal leaves through abortSilently(), so later
// checks do not run and the row is not posted. Steps 1 and 2 run even when the tick changed, step
// 4 needs an open load editor, and steps 5 to 9 also cover posts made without one. Steps 2 and 4b
// change fields of the row, so a later refusal leaves those changes in the open edit.
void TF_Faturamento::Q_RomaneioBeforePost(zorda::data::DataSet& ds) {
  using zorda::ui::TMsgDlgType;
  auto campo = [&ds](const char* nome) -> zorda::data::Field& { return ds.fieldByName(QLatin1String(nome)); };
  // Null reads as 0, so the "> 0" and "== 0" tests below treat a missing value and a zero alike.
  auto numero = [&](const char* nome) { return campo(nome).isNull() ? 0.0 : campo(nome).asFloat(); };
  const double romaneio = numero("SEQUENCIAL_ROMANEIO");
  const EditorRomaneio* editor = editorRomaneio;
  const double modalidade = numero("CODIGO_MODALIDADE_FRETE");
  // A null modality reads as 0 and therefore counts as having freight: the carrier, CT-e and
  // inactive-people checks still apply to it.
  const bool comFrete = modalidade != 2 && modalidade != 9;
  const zorda::data::Field& lacre = campo("NUMERO_LACRE");
  // The value from before the change, used to tell a newly typed seal from one that the load
  // already had.
  const QVariant lacreAntigo = lacre.oldValue();

  // 1. Seal with the freight still open.
  if (grava_romaneio && frete && lacreAntigo != lacre.value() && !vazio(lacre) &&
      vazio(campo("USUARIO_LIBERACAO_FATURAMENTO")))
    recusa(QStringLiteral("Atenção! É Necessário fazer o Encerramento do Frete, caso informado o número do lacre!"),
           TMsgDlgType::mtWarning);

  // 2. Type of transport operation.
  if (editor && grava_romaneio) {
    // With the parameter at anything but 1, whatever operation type the row held is cleared on
    // each editor save; with it at 1, null, zero and negative values are refused.
    if (parametro(QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE")) != 1)
      campo("ID_TIPO_OPERACAO_TRANSP").clear();
    else if (numero("ID_TIPO_OPERACAO_TRANSP") <= 0)
      recusa(QStringLiteral("Operação não permitida! É obrigatório informar o Tipo Operação. Por favor verifique."),
             TMsgDlgType::mtInformation);
  }

  // 3. A tick or untick in the list (changed within this edit) is accepted as it is.
  if (zorda::data::Field* sel = ds.findField(QStringLiteral("SELECAO_EDOC")); sel && sel->value() != selecaoAoEditar_)
    return;

  // 4. What the load editor saves.
  if (editor) {
    // Only this block depends on grava_romaneio. The delivery sector and CT-e checks after it run
    // on any post that gets this far with the editor open.
    if (grava_romaneio) {
      // The query runs only when the seal goes from empty to filled. Replacing one number with
      // another, or clearing it, does not look at the orders again.
      if (vazio(lacreAntigo) && !vazio(lacre)) {
        auto q = novaQuery(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO"
                                          " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND EXPEDIDO = 0"));
        q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
        q->open();
        // COUNT(*) always yields one row, so the field can be read without an isEmpty() test. A
        // single order with EXPEDIDO = 0 is enough to refuse.
        if (q->field(0).asFloat() > 0) {
          zorda::ui::MessageBox(QStringLiteral("Não é permitido gravar o número do lacre no romaneio, pois existem pedidos que"
                                               " não foram encerrados na Expedição. Por favor, verifique!"),
                                QStringLiteral(".:: Advertência ::."), zorda::ui::MB_ICONWARNING);
          // Focus is set before the abort, since nothing after abortSilently() runs.
          foca(editor->lacre);
          zorda::data::abortSilently();
        }
      }
      if (comFrete && vazio(campo("SEQUENCIAL_TRANSPORTADORA")))
        recusa(QStringLiteral("É necessário selecionar a Transportadora !"), TMsgDlgType::mtError);
      // The sign is dropped, so -5 is checked as 5 hooks; null and 0 skip the check.
      const double ganchos = std::abs(numero("QUANTIDADE_GANCHO"));
      if (ganchos != 0) {
        auto q = novaQuery(QString::fromUtf8(kCarneComOsso));
        q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
        q->open();
        // The HAVING clauses remove zero totals, so a load without bone-in meat gives no row at
        // all instead of a row holding 0.
        if (q->isEmpty())
          recusa(QStringLiteral("Operação não permitida! Foi informado a quantidade de ganchos, mas o romaneio não possui"
                                " carregamento de carne com osso!"),
                 TMsgDlgType::mtError);
        const double osso = q->fieldByName(QStringLiteral("QUANTIDADE")).asFloat();
        // Equal quantities pass: with 8 in QUANTIDADE, 8 hooks are accepted and 9 are refused.
        if (ganchos > osso)
          recusa(QStringLiteral("Operação não permitida! Quantidade de ganchos maior que o carregamento de carne c/ osso (") +
                     q->fieldByName(QStringLiteral("QUANTIDADE")).asString() + QStringLiteral(")!"),
                 TMsgDlgType::mtError);
      }
      // A weighing is demanded only when the load has freight and the parameter is exactly 1.
      if (comFrete && parametro(QStringLiteral("SOLICITA_PLACA_EXPEDICAO")) == 1 && vazio(campo("ID_PESAGEM"))) {
        zorda::ui::MessageBox(QStringLiteral("É necessário informar uma pesagem para este romaneio."), QStringLiteral("Faturamento"),
                              zorda::ui::MB_ICONERROR);
        zorda::data::abortSilently();
      }
    }

    // b. Delivery sector.
    if (comFrete && !vazio(campo("CODIGO_SETOR_ENTREGA")))
      campo("ID_SETOR_ENTREGA").setValue(RetornaValor(QStringLiteral("zorda_ven.setor_entrega"), QStringLiteral("id_setor_entrega"),
                                                      QStringLiteral("codigo_setor_entrega"), QString(),
                                                      campo("CODIGO_SETOR_ENTREGA").value()));
    else
      campo("ID_SETOR_ENTREGA").clear();

    // c. A carrier that issues CT-e needs its CT-e order.
    if (comFrete && TransportadoraTerceira(numero("SEQUENCIAL_TRANSPORTADORA")) && transp_conhecimento_tr == 1 &&
        vazio(campo("ID_CTE_PEDIDO"))) {
      // Reached only for a third-party carrier whose flag, just loaded by TransportadoraTerceira,
      // is 1 and whose load has no CT-e order yet.
      zorda::ui::MessageDlg(QStringLiteral("Atenção! A Transportadora informada está parametrizada para gerar Conhecimento de"
                                           " Transporte.\r\nÉ necessário informar o Pedido CT-e. "),
                            TMsgDlgType::mtInformation, zorda::ui::TMsgDlgBtn::mbOK);
      foca(editor->pedidoCTe);
      zorda::data::abortSilently();
    }

    // d. The CT-e order given.
    if (comFrete && !vazio(campo("ID_CTE_PEDIDO"))) {
      // Reading the first row is enough because of the query's ordering. If the issuer has
      // carriers 7 and 12 and the load uses 12, the row of 12 sorts first and the carrier test
      // passes. The outer join keeps the order's row when the issuer has no carrier, with a null
      // carrier column.
      auto q = novaQuery(QString::fromUtf8(kPedidoCTe));
      q->paramByName(QStringLiteral("ID_CTE_PEDIDO")).setAsFloat(numero("ID_CTE_PEDIDO"));
      q->paramByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).setAsFloat(numero("SEQUENCIAL_TRANSPORTADORA"));
      q->open();
      QString erro;
      // The tests go from existence to carrier, status and balance, and only the first failure is
      // reported. The empty test must stay first, as the others read the row. A balance of exactly
      // 0 is refused.
      if (q->isEmpty())
        erro = QStringLiteral("Atenção! Pedido CT-e não cadastrado.");
      else if (q->fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).isNull() ||
               q->fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).asFloat() != numero("SEQUENCIAL_TRANSPORTADORA"))
        erro = QStringLiteral("Atenção! O emitente do Pedido CT-e é diferente da transportadora informada.");
      else if (q->fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("F"))
        erro = QStringLiteral("Atenção! O Pedido CT-e informado já está Fechado.");
      else if (q->fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("C"))
        erro = QStringLiteral("Atenção! O Pedido CT-e informado foi Cancelado.");
      else if (q->fieldByName(QStringLiteral("SALDO")).asFloat() <= 0)
        erro = QStringLiteral("Atenção! O Saldo do Pedido CT-e deve ser maior que zero.");
      if (!erro.isEmpty()) {
        zorda::ui::MessageDlg(erro, TMsgDlgType::mtInformation, zorda::ui::TMsgDlgBtn::mbOK);
        foca(editor->pedidoCTe);
        zorda::data::abortSilently();
      }
    }
  }

  // 5. Warehouse return invoice.
  if (campo("LOCAL_EXPEDICAO").asString() == QLatin1String("A") && !vazio(campo("SEQUENCIAL_NOTA_ENTRADA"))) {
    // The load's own number is excluded inside the NOT EXISTS, so saving the same load again with
    // its invoice still passes.
    auto q = novaQuery(QString::fromUtf8(kNotaRetornoArmazem));
    q->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(numero("SEQUENCIAL_NOTA_ENTRADA"));
    q->paramByName(QStringLiteral("ID_ARMAZEM_EXPORTACAO")).setAsFloat(numero("ID_ARMAZEM_EXPORTACAO"));
    q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
    q->open();
    // A zero count covers both cases named in the message: the supplier is not the warehouse's
    // entity, or another load already holds the invoice.
    if (q->field(0).asFloat() == 0)
      recusa(QStringLiteral("Nota Fiscal de Retorno não pertence ao Administrador do Armazém ou está vinculada a outro Romaneio! "),
             TMsgDlgType::mtError);
  }

  // 6. Freight-change justification.
  if (GravandoFreteRomaneio && campo("JUSTIFICATIVA_ALTERACAO_FRETE").asString().trimmed().length() < 15)
    recusa(QStringLiteral("É Necessário informar uma Justificativa maior que 15 caracteres"), TMsgDlgType::mtWarning);

  // 7. Inactive people.
  if (comFrete) {
    // Works in two lookups: the register's key gives the id_entidade, and EntidadeAtiva then gives
    // the status of that entity. An entity not found is passed on as 0.
    const auto inativo = [](const QString& tabela, const QString& chave, double codigo) {
      const QVariant entidade = RetornaValor(tabela, QStringLiteral("id_entidade"), chave, QString(), codigo);
      return EntidadeAtiva(entidade.toDouble()) == 0;
    };
    // Named variables, because Pessoa keeps a reference to the table name; they have to live as
    // long as the pessoas array.
    const QString transportadora = QStringLiteral("zorda_ven.transportadora");
    const QString funcionario = QStringLiteral("zorda_rh.funcionario");
    struct Pessoa {
      const char* codigo;
      const char* nome;
      const QString& tabela;
      const char* chave;
      const char* mensagem;
    };
    const Pessoa pessoas[] = {
        {"SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL", transportadora, "sequencial_transportadora",
         "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_MOTORISTA", "MOTORISTA_NOME", funcionario, "codigo_funcionario",
         "Atenção! Esse Mototrista encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_ENTREGADOR", "ENTREGADOR_NOME", funcionario, "codigo_funcionario",
         "Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_ENTREGADOR2", "ENTREGADOR_NOME2", funcionario, "codigo_funcionario",
         "Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
    };
    // The array order decides which message appears when several people are inactive. A person is
    // skipped when the code is not positive or the name field is blank.
    for (const Pessoa& p : pessoas)
      if (numero(p.codigo) > 0 && !vazio(campo(p.nome)) &&
          inativo(p.tabela, QString::fromLatin1(p.chave), numero(p.codigo)))
        recusa(QString::fromUtf8(p.mensagem), TMsgDlgType::mtError);
  }

  // 8. Vehicle.
  if (!vazio(campo("CODIGO_VEICULO"))) {
    // Applies whatever the freight modality, unlike the check on people above.
    auto q = novaQuery(QStringLiteral("SELECT ATIVO_INATIVO FROM ZORDA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = :CODIGO"));
    q->paramByName(QStringLiteral("CODIGO")).setAsFloat(numero("CODIGO_VEICULO"));
    q->open();
    if (q->isEmpty())
      recusa(QStringLiteral("Atenção! Veículo não localizado. Verifique!"), TMsgDlgType::mtWarning);
    // Any status other than "A" blocks the post, not just one particular inactive code.
    if (q->field(0).asString() != QLatin1String("A"))
      recusa(QStringLiteral("Atenção! Veículo encontra-se Inativo no sistema. Verifique!"), TMsgDlgType::mtWarning);
  }

  // 9. Pallets per order.
  if (numero("ATIVAR_CONTROLE_PALLET") == 1) {
    // The switch for this check is a field of the load row, not a parametro() value. The query
    // counts orders whose pallet quantity is null or 0 although their 'CSO' batches sit on
    // shipping pallets; one such order stops the post.
    auto q = novaQuery(QString::fromUtf8(kPalletsPedido));
    q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
    q->open();
    if (q->field(0).asFloat() > 0)
      recusa(QStringLiteral("Atenção! Informe a quantidade de pallets por pedido em Controle de Pallets!"),
             TMsgDlgType::mtInformation);
  }
}

}  // namespace zorda::billing
