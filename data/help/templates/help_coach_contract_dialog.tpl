<h2>Coach contract dialog</h2>
<p>Offer a coach or scout a contract: years and salary.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
