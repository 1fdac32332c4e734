<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_player_still_on_active_roster_demote_before_removing_from_40_man_roster.tpl</span>
