begin
 begin
  insert into ZORDA.LOG_ZORDA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)
    values (USER, sysdate, :form, :action, :log ); 
  commit;
 EXCEPTION WHEN others THEN
   null;
 end;
end;
