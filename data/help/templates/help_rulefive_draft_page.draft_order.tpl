<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_rulefive_draft_page.draft_order.tpl</span>
