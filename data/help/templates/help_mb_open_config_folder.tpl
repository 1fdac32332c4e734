<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_mb_open_config_folder.tpl</span>
