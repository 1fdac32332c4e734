<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_limit_foreign_hitters_on_active_roster_reached.tpl</span>
