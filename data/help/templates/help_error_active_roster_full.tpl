<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_error_active_roster_full.tpl</span>
