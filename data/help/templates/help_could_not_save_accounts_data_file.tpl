<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_could_not_save_accounts_data_file.tpl</span>
