<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_mb_loading_db_failed.tpl</span>
