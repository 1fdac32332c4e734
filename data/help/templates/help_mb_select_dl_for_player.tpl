<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_mb_select_dl_for_player.tpl</span>
