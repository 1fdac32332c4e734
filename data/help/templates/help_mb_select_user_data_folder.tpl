<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_mb_select_user_data_folder.tpl</span>
