<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_error_40_man_roster_full.tpl</span>
