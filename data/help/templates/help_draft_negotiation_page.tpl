<h2>Draft Negotiation</h2>
<p>Sign the players you drafted: their demands and your offers.</p>
<div><a href="help_index.html">Help index</a></div>
