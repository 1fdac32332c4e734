<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_mb_user_data_path.tpl</span>
