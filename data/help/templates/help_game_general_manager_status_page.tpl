<h2>General Manager Status</h2>
<p>How the owner sees your work: expectations, satisfaction and the budget you have.</p>
<div><a href="help_index.html">Help index</a></div>
